0,"Datenbank"
