"#1"
"Testansicht$Testansicht"
"#6"
"Drucken$Drucken"
