0,"Component database"
