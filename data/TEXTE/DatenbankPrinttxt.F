0,"Base de données des composants"
