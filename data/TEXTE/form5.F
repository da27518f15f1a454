"#1"
"Testansicht$Aperçu avant impression"
"#6"
"Drucken$Imprimer"
