0,"Projet"
1,"Utilisateur"
2,"Date"
3,"Page"
