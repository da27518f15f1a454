0,"Projekt"
1,"Bearbeiter"
2,"Datum"
3,"Seite"
