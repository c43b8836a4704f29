<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Makes yantra amulets: four-by-four magic squares from a name and birth date, or from two.
Qt&apos;s standard options, such as -platform and -style, are accepted too.</source>
        <translation>Erstellt Yantra-Amulette: magische Quadrate aus vier mal vier Feldern, aus dem Namen und Geburtsdatum einer Person oder zweier Personen.
Die Standardoptionen von Qt wie -platform und -style werden ebenfalls angenommen.</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Costumize...</source>
        <translation>Anpassen...</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Costumize box 4:</source>
        <translation>Feld 4 anpassen:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The title above the square</source>
        <translation>Der Titel über dem Quadrat</translation>
    </message>
    <message>
        <source>Costumize box 4</source>
        <translation>Feld 4 anpassen</translation>
    </message>
    <message>
        <source>A number of your own for box 4</source>
        <translation>Eine eigene Zahl für Feld 4</translation>
    </message>
    <message>
        <source>Please enter number, or press cancel.</source>
        <translation>Bitte geben Sie eine Zahl ein oder klicken Sie auf „Abbrechen“.</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Printing...</source>
        <translation>Wird gedruckt...</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>About Amuletta</source>
        <translation>Über Amuletta</translation>
    </message>
    <message>
        <source>The name Amuletta 2.0 over a four-by-four square with its diagonals in gold, and the words Yantra amulets, by the Amuletta developers</source>
        <translation>Der Name Amuletta 2.0 über einem Quadrat aus vier mal vier Feldern mit goldenen Diagonalen, dazu die Worte „Yantra amulets, by the Amuletta developers“</translation>
    </message>
</context>
</TS>
