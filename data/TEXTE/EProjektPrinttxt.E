0,"Project"
1,"User"
2,"Date"
3,"Page"
