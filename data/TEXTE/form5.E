"#1"
"Testansicht$Print preview"
"#6"
"Drucken$Print"
