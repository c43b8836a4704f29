<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AmuletCsv</name>
    <message>
        <source>The CSV input is empty: its first row must name the columns.</source>
        <translation>Die CSV-Eingabe ist leer: Die erste Zeile muss die Spalten benennen.</translation>
    </message>
    <message>
        <source>The CSV input has no column &quot;%1&quot;.</source>
        <translation>Die CSV-Eingabe hat keine Spalte „%1“.</translation>
    </message>
</context>
<context>
    <name>AmuletDocument</name>
    <message>
        <source>Composite Yantra</source>
        <translation>Gemeinsames Yantra</translation>
    </message>
    <message>
        <source>Personal Yantra</source>
        <translation>Persönliches Yantra</translation>
    </message>
    <message>
        <source>Please enter all information, and press Calculate</source>
        <translation>Bitte geben Sie alle Angaben ein und klicken Sie auf Berechnen</translation>
    </message>
    <message>
        <source>The details have changed since the square was made. Please press Calculate.</source>
        <translation>Die Angaben haben sich geändert, seit das Quadrat erstellt wurde. Bitte klicken Sie auf Berechnen.</translation>
    </message>
</context>
<context>
    <name>BookBackup</name>
    <message>
        <source>Cannot back up the client book to %1: %2</source>
        <translation>Das Kundenbuch kann nicht nach %1 gesichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot restore the client book from %1: %2</source>
        <translation>Das Kundenbuch kann nicht aus %1 wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>another program is writing to it; try again when it has ended</source>
        <translation>ein anderes Programm schreibt gerade hinein; versuchen Sie es erneut, wenn es fertig ist</translation>
    </message>
    <message>
        <source>it is the client book itself</source>
        <translation>es ist das Kundenbuch selbst</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a book on a server is restored by the server&apos;s administrator, not from a desk</source>
        <translation>ein Buch auf einem Server stellt dessen Administrator wieder her, nicht ein Arbeitsplatz</translation>
    </message>
</context>
<context>
    <name>BookCsv</name>
    <message>
        <source>The file is not a client book export: %1</source>
        <translation>Die Datei ist kein Export eines Kundenbuchs: %1</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>the column %1 is there twice</source>
        <translation>die Spalte %1 kommt doppelt vor</translation>
    </message>
    <message>
        <source>it has no column %1</source>
        <translation>sie hat keine Spalte %1</translation>
    </message>
    <message>
        <source>it has a column %1 of its own</source>
        <translation>sie hat eine unbekannte Spalte %1</translation>
    </message>
    <message>
        <source>row %1 has %2 fields, not %3</source>
        <translation>Zeile %1 hat %2 Felder, nicht %3</translation>
    </message>
</context>
<context>
    <name>BookImport</name>
    <message>
        <source>Imported %1; refused %2</source>
        <translation>Importiert: %1; abgelehnt: %2</translation>
    </message>
    <message>
        <source>Imported %1; already in the book %2; refused %3</source>
        <translation>Importiert: %1; schon im Buch: %2; abgelehnt: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The import&apos;s report cannot be written: %1</source>
        <translation>Der Bericht des Imports kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>BookLocation</name>
    <message>
        <source>no book is named</source>
        <translation>es ist kein Buch genannt</translation>
    </message>
    <message>
        <source>only postgresql:// addresses and file names can be books</source>
        <translation>nur postgresql://-Adressen und Dateinamen können Bücher sein</translation>
    </message>
    <message>
        <source>the address cannot be read (%1)</source>
        <translation>die Adresse ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>the address holds a password; the password is asked for, never written in an address</source>
        <translation>die Adresse enthält ein Passwort; das Passwort wird abgefragt, nie in eine Adresse geschrieben</translation>
    </message>
    <message>
        <source>the address names no host</source>
        <translation>die Adresse nennt keinen Host</translation>
    </message>
    <message>
        <source>the address names no database</source>
        <translation>die Adresse nennt keine Datenbank</translation>
    </message>
    <message>
        <source>the address names no user</source>
        <translation>die Adresse nennt keinen Benutzer</translation>
    </message>
    <message>
        <source>the port must be from 1 to 65535</source>
        <translation>der Port muss zwischen 1 und 65535 liegen</translation>
    </message>
</context>
<context>
    <name>BookOutbox</name>
    <message>
        <source>Cannot make the outbox %1: %2</source>
        <translation>Der Postausgang %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot open the outbox %1: %2</source>
        <translation>Der Postausgang %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot keep the amulet in the outbox %1: %2</source>
        <translation>Das Amulett kann nicht im Postausgang %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the outbox %1: %2</source>
        <translation>Der Postausgang %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the outbox %1: %2</source>
        <translation>In den Postausgang %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>BookPassword</name>
    <message>
        <source>Client book password</source>
        <translation>Passwort des Kundenbuchs</translation>
    </message>
    <message>
        <source>The client book on the server %1 needs your password.</source>
        <translation>Das Kundenbuch auf dem Server %1 braucht Ihr Passwort.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>It is asked once until Amuletta is closed. Preferences keeps it in the desktop&apos;s keyring.</source>
        <translation>Es wird nur einmal gefragt, bis Amuletta geschlossen wird. Die Einstellungen bewahren es im Schlüsselbund der Arbeitsumgebung auf.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Calibrate printer %1</source>
        <translation>Drucker %1 kalibrieren</translation>
    </message>
    <message>
        <source>Print the calibration sheet, measure its marks with a ruler and type what you measured. Right and down are positive, left and up negative.</source>
        <translation>Drucken Sie das Kalibrierblatt, messen Sie seine Marken mit einem Lineal und geben Sie ein, was Sie gemessen haben. Nach rechts und unten ist positiv, nach links und oben negativ.</translation>
    </message>
    <message>
        <source>Offset &amp;right:</source>
        <translation>Versatz nach &amp;rechts:</translation>
    </message>
    <message>
        <source>Offset &amp;down:</source>
        <translation>Versatz nach &amp;unten:</translation>
    </message>
    <message>
        <source>100 mm &amp;across measure:</source>
        <translation>100 mm &amp;waagerecht messen:</translation>
    </message>
    <message>
        <source>100 mm &amp;upright measure:</source>
        <translation>100 mm &amp;senkrecht messen:</translation>
    </message>
    <message>
        <source>&amp;Back offset right:</source>
        <translation>&amp;Rückseite nach rechts:</translation>
    </message>
    <message>
        <source>Back offset do&amp;wn:</source>
        <translation>Rückseite nach u&amp;nten:</translation>
    </message>
    <message>
        <source>&amp;Print calibration sheet</source>
        <translation>Kalibrierblatt &amp;drucken</translation>
    </message>
</context>
<context>
    <name>CardRequest</name>
    <message>
        <source>Please write the date as day/month/year, for example 12/5/1975.</source>
        <translation>Bitte schreiben Sie das Datum als Tag/Monat/Jahr, zum Beispiel 12/5/1975.</translation>
    </message>
    <message>
        <source>Please write the partner&apos;s date as day/month/year, for example 1/1/1980.</source>
        <translation>Bitte schreiben Sie das Datum des Partners als Tag/Monat/Jahr, zum Beispiel 1/1/1980.</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>Der Name darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The partner&apos;s name may have at most %1 characters.</source>
        <translation>Der Name des Partners darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The number for box 4 may have at most %1 characters.</source>
        <translation>Die Zahl für Feld 4 darf höchstens %1 Zeichen haben.</translation>
    </message>
</context>
<context>
    <name>CardStock</name>
    <message>
        <source>One card per page</source>
        <translation>Eine Karte pro Seite</translation>
    </message>
    <message>
        <source>As many as the printable area holds</source>
        <translation>So viele, wie der druckbare Bereich fasst</translation>
    </message>
    <message>
        <source>Avery 5371 business cards, laser, 10 a sheet</source>
        <translation>Avery 5371 Visitenkarten, Laser, 10 je Bogen</translation>
    </message>
    <message>
        <source>Avery 8371 business cards, inkjet, 10 a sheet</source>
        <translation>Avery 8371 Visitenkarten, Tintenstrahl, 10 je Bogen</translation>
    </message>
    <message>
        <source>Avery 5376 business cards, ivory, 10 a sheet</source>
        <translation>Avery 5376 Visitenkarten, elfenbein, 10 je Bogen</translation>
    </message>
    <message>
        <source>Avery 5377 business cards, white, 10 a sheet</source>
        <translation>Avery 5377 Visitenkarten, weiß, 10 je Bogen</translation>
    </message>
    <message>
        <source>Avery 28371 business cards, clean edge, 10 a sheet</source>
        <translation>Avery 28371 Visitenkarten, glatte Kanten, 10 je Bogen</translation>
    </message>
    <message>
        <source>Avery 5371 business cards, tall, 10 a sheet</source>
        <translation>Avery 5371 Visitenkarten, hochkant, 10 je Bogen</translation>
    </message>
    <message>
        <source>A4 business cards, 85 x 55 mm, 10 a sheet</source>
        <translation>A4-Visitenkarten, 85 x 55 mm, 10 je Bogen</translation>
    </message>
    <message>
        <source>A4 business cards, 85 x 55 mm, 8 a sheet, gutters of 10 mm</source>
        <translation>A4-Visitenkarten, 85 x 55 mm, 8 je Bogen, 10 mm Abstand</translation>
    </message>
    <message>
        <source>Letter business cards, 3.5 x 2 in, 8 a sheet, gutters of 0.5 in</source>
        <translation>Letter-Visitenkarten, 3,5 x 2 Zoll, 8 je Bogen, 0,5 Zoll Abstand</translation>
    </message>
    <message>
        <source>Letter tall cards, 2 x 3.5 in, 12 a sheet</source>
        <translation>Letter-Karten hochkant, 2 x 3,5 Zoll, 12 je Bogen</translation>
    </message>
    <message>
        <source>A4 tall cards, 2 x 3.5 in, 12 a sheet</source>
        <translation>A4-Karten hochkant, 2 x 3,5 Zoll, 12 je Bogen</translation>
    </message>
    <message>
        <source>Avery L7414 business cards, 90 x 52 mm, 10 a sheet</source>
        <translation>Avery L7414 Visitenkarten, 90 x 52 mm, 10 je Bogen</translation>
    </message>
    <message>
        <source>Avery J8414 business cards, 87 x 51 mm, 10 a sheet</source>
        <translation>Avery J8414 Visitenkarten, 87 x 51 mm, 10 je Bogen</translation>
    </message>
</context>
<context>
    <name>ChosenPrinter</name>
    <message>
        <source>The printer %1 is not known to the print server</source>
        <translation>Der Druckserver kennt den Drucker %1 nicht</translation>
    </message>
</context>
<context>
    <name>ClientAmuletsModel</name>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Gedruckt auf %1</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Ausgabe</translation>
    </message>
</context>
<context>
    <name>ClientBook</name>
    <message>
        <source>Cannot open the client book %1: %2</source>
        <translation>Das Kundenbuch %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>es kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is not an Amuletta client book (%1)</source>
        <translation>es ist kein Amuletta-Kundenbuch (%1)</translation>
    </message>
    <message>
        <source>it is not an Amuletta client book</source>
        <translation>es ist kein Amuletta-Kundenbuch</translation>
    </message>
    <message>
        <source>it was made by a newer version of Amuletta</source>
        <translation>es wurde von einer neueren Version von Amuletta erstellt</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>es ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>its journal cannot be set up (%1)</source>
        <translation>sein Journal kann nicht eingerichtet werden (%1)</translation>
    </message>
    <message>
        <source>Cannot write to the client book %1: %2</source>
        <translation>In das Kundenbuch %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the client book %1: %2</source>
        <translation>Das Kundenbuch %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>der Datenträger hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>The client book %1 cannot be written: %2</source>
        <translation>Das Kundenbuch %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The details of %1 were changed elsewhere after they were opened.</source>
        <translation>Die Angaben zu %1 wurden anderswo geändert, nachdem sie geöffnet wurden.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Amulets</source>
        <translation>Amulette</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>Wiedervorlage</translation>
    </message>
</context>
<context>
    <name>ClientPage</name>
    <message>
        <source>Follow &amp;up on</source>
        <translation>Nachfassen &amp;am</translation>
    </message>
    <message>
        <source>Follow-up date</source>
        <translation>Datum zum Nachfassen</translation>
    </message>
    <message>
        <source>P&amp;hone:</source>
        <translation>Tele&amp;fon:</translation>
    </message>
    <message>
        <source>E-&amp;mail:</source>
        <translation>E-&amp;Mail:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
    <message>
        <source>Amulets of the client</source>
        <translation>Amulette des Kunden</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Print cards...</source>
        <translation>Karten &amp;drucken...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>E-mail to &amp;client...</source>
        <translation>An &amp;Kunden mailen...</translation>
    </message>
    <message>
        <source>%1, born %2, and %3, born %4</source>
        <translation>%1, geboren am %2, und %3, geboren am %4</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, geboren am %2</translation>
    </message>
    <message>
        <source>Cannot make a folder for the e-mail&apos;s attachment: %1</source>
        <translation>Kein Ordner für den Anhang der E-Mail anlegbar: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>E-mail needs xdg-email (package xdg-utils) and a mail program set as the desktop&apos;s default.</source>
        <translation>E-Mail braucht xdg-email (Paket xdg-utils) und ein als Standard des Desktops eingestelltes Mailprogramm.</translation>
    </message>
    <message>
        <source>xdg-email could not open a new message (exit code %1).</source>
        <translation>xdg-email konnte keine neue Nachricht öffnen (Exit-Code %1).</translation>
    </message>
    <message>
        <source>Sent %1 by e-mail on %2.</source>
        <translation>%1 am %2 per E-Mail gesendet.</translation>
    </message>
    <message>
        <source>This client&apos;s details were changed at another desk after you opened them.</source>
        <translation>Die Angaben dieses Kunden wurden an einem anderen Platz geändert, nachdem Sie sie geöffnet haben.</translation>
    </message>
    <message>
        <source>Keep the other desk&apos;s version, or overwrite it with yours?</source>
        <translation>Die Fassung des anderen Platzes behalten oder mit Ihrer überschreiben?</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Follow up on %1</source>
        <translation>Nachfassen am %1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>&amp;Keep the other desk&apos;s version</source>
        <translation>Fassung des anderen Platzes &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Overwrite with yours</source>
        <translation>Mit Ihrer &amp;überschreiben</translation>
    </message>
</context>
<context>
    <name>ClientSearch</name>
    <message numerus="yes">
        <source>The server did not answer within %n seconds.</source>
        <translation>
            <numerusform>Der Server hat nicht innerhalb von %n Sekunde geantwortet.</numerusform>
            <numerusform>Der Server hat nicht innerhalb von %n Sekunden geantwortet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientsWindow</name>
    <message>
        <source>The square of this entry could not be made again from its inputs: the window shows what they make now</source>
        <translation>Das Quadrat dieses Eintrags konnte aus seinen Eingaben nicht erneut erstellt werden: Das Fenster zeigt, was sich jetzt daraus ergibt</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> und %n weitere</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries of %1 from the client book for good?</source>
        <translation>
            <numerusform>%n Eintrag von %1 endgültig aus dem Kundenbuch löschen?</numerusform>
            <numerusform>%n Einträge von %1 endgültig aus dem Kundenbuch löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export clients</source>
        <translation>Kunden exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Import clients</source>
        <translation>Kunden importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Client amulets</source>
        <translation>Kundenamulette</translation>
    </message>
    <message>
        <source>Making the cards...</source>
        <translation>Die Karten werden erstellt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The import&apos;s report cannot be written: %1</source>
        <translation>Der Bericht des Imports kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Importing clients...</source>
        <translation>Kunden werden importiert...</translation>
    </message>
    <message>
        <source>Importing clients... Rows read: %1</source>
        <translation>Kunden werden importiert... Gelesene Zeilen: %1</translation>
    </message>
    <message>
        <source>%1 more refused rows are in the full report.</source>
        <translation>Weitere %1 abgelehnte Zeilen stehen im vollständigen Bericht.</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Bericht speichern...</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Importbericht</translation>
    </message>
    <message>
        <source>Save import report</source>
        <translation>Importbericht speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>&amp;Print cards...</source>
        <translation>Karten &amp;drucken...</translation>
    </message>
    <message>
        <source>Name, partner, notes, phone, e-mail or date</source>
        <translation>Name, Partner, Notizen, Telefon, E-Mail oder Datum</translation>
    </message>
    <message>
        <source>Damage in the client book</source>
        <translation>Schaden im Kundenbuch</translation>
    </message>
    <message>
        <source>&amp;Back up client book...</source>
        <translation>Kundenbuch &amp;sichern...</translation>
    </message>
    <message>
        <source>&amp;Restore client book...</source>
        <translation>Kundenbuch &amp;wiederherstellen...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems</source>
        <translation>
            <numerusform>und %n weiteres Problem</numerusform>
            <numerusform>und %n weitere Probleme</numerusform>
        </translation>
    </message>
    <message>
        <source>The client book %1 is damaged. The clients it can still read are listed; a backup brings back the rest.
%2</source>
        <translation>Das Kundenbuch %1 ist beschädigt. Die Kunden, die sich noch lesen lassen, sind aufgeführt; eine Sicherung bringt den Rest zurück.
%2</translation>
    </message>
    <message>
        <source>No clients match &quot;%1&quot;.</source>
        <translation>Keine Kunden passen zu „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n clients from the client book for good?</source>
        <translation>
            <numerusform>%n Kunden endgültig aus dem Kundenbuch löschen?</numerusform>
            <numerusform>%n Kunden endgültig aus dem Kundenbuch löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Their %n amulets go with them.</source>
        <translation>
            <numerusform>%n Amulett wird mitgelöscht.</numerusform>
            <numerusform>%n Amulette werden mitgelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up client book</source>
        <translation>Kundenbuch sichern</translation>
    </message>
    <message>
        <source>Amuletta client book %1</source>
        <translation>Amuletta-Kundenbuch %1</translation>
    </message>
    <message>
        <source>Client books (*.sqlite)</source>
        <translation>Kundenbücher (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore client book</source>
        <translation>Kundenbuch wiederherstellen</translation>
    </message>
    <message>
        <source>Client books (*.sqlite);;All files (*)</source>
        <translation>Kundenbücher (*.sqlite);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Replace the client book with %1? The current book is kept in %2.</source>
        <translation>Das Kundenbuch durch %1 ersetzen? Das bisherige Buch bleibt in %2 erhalten.</translation>
    </message>
    <message>
        <source>The client book was restored from %1. The book it replaced is kept as %2.</source>
        <translation>Das Kundenbuch wurde aus %1 wiederhergestellt. Das ersetzte Buch ist als %2 erhalten.</translation>
    </message>
    <message>
        <source>Amulets waiting for the server</source>
        <translation>Amulette, die auf den Server warten</translation>
    </message>
    <message>
        <source>&amp;Copy this computer&apos;s book to the server...</source>
        <translation>Buch dieses &amp;Computers auf den Server kopieren...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for the server: %n amulets kept on this computer until it answers.</source>
        <translation>
            <numerusform>Warten auf den Server: %n Amulett bleibt auf diesem Computer, bis er antwortet.</numerusform>
            <numerusform>Warten auf den Server: %n Amulette bleiben auf diesem Computer, bis er antwortet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, made %3</source>
        <translation>%1: %2, gemacht am %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no client book on this computer to copy (%1).</source>
        <translation>Auf diesem Computer gibt es kein Kundenbuch zum Kopieren (%1).</translation>
    </message>
    <message>
        <source>Copy every amulet of the client book on this computer (%1) to the server&apos;s book %2? Amulets the server holds already are not copied again.</source>
        <translation>Jedes Amulett des Kundenbuchs auf diesem Computer (%1) in das Buch des Servers %2 kopieren? Amulette, die der Server schon hat, werden nicht noch einmal kopiert.</translation>
    </message>
    <message>
        <source>Copying amulets to the server...</source>
        <translation>Amulette werden auf den Server kopiert...</translation>
    </message>
    <message>
        <source>Copying amulets to the server... %1 read</source>
        <translation>Amulette werden auf den Server kopiert... %1 gelesen</translation>
    </message>
    <message>
        <source>%1 amulets copied, %2 already on the server.</source>
        <translation>%1 Amulette kopiert, %2 schon auf dem Server.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 / %2 rows</source>
        <translation>%1 / %2 Zeilen</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: it is not a folder.</source>
        <translation>In %1 kann nicht geschrieben werden: Es ist kein Ordner.</translation>
    </message>
    <message>
        <source>The CSV input has no rows.</source>
        <translation>Die CSV-Eingabe hat keine Zeilen.</translation>
    </message>
    <message>
        <source>Makes yantra amulets: four-by-four magic squares from a name and birth date, or from two.
Without options it opens its window. With --pdf or --print it makes amulets without a window:
  Amuletta --pdf Anna.pdf --name Anna --date 12/5/1975
  Amuletta --print --name Anna --date 12/5/1975 --partner Ben --partner-date 1/1/1980
  Amuletta --batch clients.csv --pdf cards.pdf --cards-per-page fit
  Amuletta --batch - --pdf-dir amulets &lt; clients.csv
The CSV file&apos;s first row names its columns: name and date (D/M/Y) are required; partner, partner_date, box4 and title are optional.
Exit status: 0 done, 1 wrong options, 2 an input refused, 3 a file or the printer failed.
Qt&apos;s standard options, such as -platform and -style, are accepted too.</source>
        <translation>Erstellt Yantra-Amulette: magische Quadrate aus vier mal vier Feldern nach einem Namen und Geburtsdatum oder nach zweien.
Ohne Optionen öffnet das Programm sein Fenster. Mit --pdf oder --print erstellt es Amulette ohne Fenster:
  Amuletta --pdf Anna.pdf --name Anna --date 12/5/1975
  Amuletta --print --name Anna --date 12/5/1975 --partner Ben --partner-date 1/1/1980
  Amuletta --batch kunden.csv --pdf karten.pdf --cards-per-page fit
  Amuletta --batch - --pdf-dir amulette &lt; kunden.csv
Die erste Zeile der CSV-Datei benennt die Spalten: name und date (T/M/J) sind Pflicht; partner, partner_date, box4 und title sind optional.
Exit-Status: 0 erledigt, 1 falsche Optionen, 2 eine Eingabe abgelehnt, 3 Fehler bei einer Datei oder beim Drucker.
Die Standardoptionen von Qt wie -platform und -style werden ebenfalls akzeptiert.</translation>
    </message>
    <message>
        <source>Write the amulet as a PDF file.</source>
        <translation>Das Amulett als PDF-Datei schreiben.</translation>
    </message>
    <message>
        <source>Print the amulet on the default printer.</source>
        <translation>Das Amulett auf dem Standarddrucker drucken.</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>Der Name der Person.</translation>
    </message>
    <message>
        <source>The person&apos;s birth date.</source>
        <translation>Das Geburtsdatum der Person.</translation>
    </message>
    <message>
        <source>The partner&apos;s name (a composite amulet).</source>
        <translation>Der Name des Partners (ein gemeinsames Amulett).</translation>
    </message>
    <message>
        <source>The partner&apos;s birth date.</source>
        <translation>Das Geburtsdatum des Partners.</translation>
    </message>
    <message>
        <source>A number of your own for box 4.</source>
        <translation>Eine eigene Zahl für Feld 4.</translation>
    </message>
    <message>
        <source>The title printed on the card.</source>
        <translation>Der auf die Karte gedruckte Titel.</translation>
    </message>
    <message>
        <source>Make one amulet per row of a CSV file (- for standard input).</source>
        <translation>Ein Amulett je Zeile einer CSV-Datei erstellen (- für die Standardeingabe).</translation>
    </message>
    <message>
        <source>With --batch: write one PDF file per row into this folder.</source>
        <translation>Mit --batch: eine PDF-Datei je Zeile in diesen Ordner schreiben.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Say where the amulets go: --pdf FILE, --print or, with --batch, --pdf-dir DIR.</source>
        <translation>Geben Sie an, wohin die Amulette sollen: --pdf DATEI, --print oder, mit --batch, --pdf-dir ORDNER.</translation>
    </message>
    <message>
        <source>Give only one of --pdf, --print and --pdf-dir.</source>
        <translation>Geben Sie nur eine der Optionen --pdf, --print und --pdf-dir an.</translation>
    </message>
    <message>
        <source>--pdf needs a file name.</source>
        <translation>--pdf benötigt einen Dateinamen.</translation>
    </message>
    <message>
        <source>--pdf-dir needs a folder.</source>
        <translation>--pdf-dir benötigt einen Ordner.</translation>
    </message>
    <message>
        <source>--batch needs a CSV file, or - for standard input.</source>
        <translation>--batch benötigt eine CSV-Datei oder - für die Standardeingabe.</translation>
    </message>
    <message>
        <source>--batch takes the amulets from its CSV file: --name, --date, --partner, --partner-date, --box4 and --title do not go with it.</source>
        <translation>--batch nimmt die Amulette aus seiner CSV-Datei: --name, --date, --partner, --partner-date, --box4 und --title sind damit nicht kombinierbar.</translation>
    </message>
    <message>
        <source>--pdf-dir goes with --batch; for one amulet give --pdf FILE.</source>
        <translation>--pdf-dir gehört zu --batch; geben Sie für ein einzelnes Amulett --pdf DATEI an.</translation>
    </message>
    <message>
        <source>--cards-per-page goes with --batch.</source>
        <translation>--cards-per-page gehört zu --batch.</translation>
    </message>
    <message>
        <source>--cards-per-page takes fit or 1.</source>
        <translation>--cards-per-page akzeptiert fit oder 1.</translation>
    </message>
    <message>
        <source>--pdf-dir makes one card per file; --cards-per-page does not go with it.</source>
        <translation>--pdf-dir erstellt eine Karte pro Datei; --cards-per-page ist damit nicht kombinierbar.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>--date is needed.</source>
        <translation>--date wird benötigt.</translation>
    </message>
    <message>
        <source> sideways</source>
        <translation> quer</translation>
    </message>
    <message>
        <source>; %1; %2 x %3 mm; %4 x %5</source>
        <translation>; %1; %2 x %3 mm; %4 x %5</translation>
    </message>
    <message>
        <source>; the printer&apos;s paper</source>
        <translation>; das Papier des Druckers</translation>
    </message>
    <message>
        <source>With --batch: one card per page (1, the default) or as many as fit, with cut marks (the stocks one and fit).</source>
        <translation>Mit --batch: eine Karte pro Seite (1, Standard) oder so viele wie passen, mit Schnittmarken (die Kartenbögen one und fit).</translation>
    </message>
    <message>
        <source>The card stock the cards are printed on (see --list-stocks).</source>
        <translation>Der Kartenbogen, auf den die Karten gedruckt werden (siehe --list-stocks).</translation>
    </message>
    <message>
        <source>The card: the square over its captions (sheet, the default) or beside them (wallet).</source>
        <translation>Die Karte: das Quadrat über seinen Beschriftungen (sheet, Standard) oder daneben (wallet).</translation>
    </message>
    <message>
        <source>Start at this position of the first sheet (from 1).</source>
        <translation>An dieser Stelle des ersten Bogens beginnen (ab 1).</translation>
    </message>
    <message>
        <source>Copies of each card (1 to 1000).</source>
        <translation>Exemplare jeder Karte (1 bis 1000).</translation>
    </message>
    <message>
        <source>Print the practitioner&apos;s details on the back of each sheet, for two-sided printing.</source>
        <translation>Die Angaben des Praktizierenden auf die Rückseite jedes Bogens drucken, für beidseitigen Druck.</translation>
    </message>
    <message>
        <source>List the card stocks and end.</source>
        <translation>Die Kartenbögen auflisten und beenden.</translation>
    </message>
    <message>
        <source>Give only one of --cards-per-page and --stock.</source>
        <translation>Nur eines von --cards-per-page und --stock angeben.</translation>
    </message>
    <message>
        <source>--pdf-dir makes one amulet per file; --stock, --layout, --start, --copies and --back do not go with it.</source>
        <translation>--pdf-dir macht ein Amulett je Datei; --stock, --layout, --start, --copies und --back passen nicht dazu.</translation>
    </message>
    <message>
        <source>There is no card stock &apos;%1&apos;; --list-stocks lists them.</source>
        <translation>Es gibt keinen Kartenbogen &apos;%1&apos;; --list-stocks listet sie auf.</translation>
    </message>
    <message>
        <source>--layout takes sheet or wallet.</source>
        <translation>--layout nimmt sheet oder wallet.</translation>
    </message>
    <message>
        <source>--start takes a position from 1 to %1 on this stock.</source>
        <translation>--start nimmt auf diesem Kartenbogen eine Stelle von 1 bis %1.</translation>
    </message>
    <message>
        <source>--copies takes a number from 1 to 1000.</source>
        <translation>--copies nimmt eine Zahl von 1 bis 1000.</translation>
    </message>
    <message>
        <source>The amulets went out, but they were not kept in the client book. %1</source>
        <translation>Die Amulette wurden ausgegeben, aber nicht im Kundenbuch festgehalten. %1</translation>
    </message>
    <message>
        <source>Do not keep the amulets in the client book.</source>
        <translation>Die Amulette nicht im Kundenbuch festhalten.</translation>
    </message>
    <message>
        <source>Write a backup of the client book and end.</source>
        <translation>Eine Sicherung des Kundenbuchs schreiben und beenden.</translation>
    </message>
    <message>
        <source>--backup goes alone.</source>
        <translation>--backup steht allein.</translation>
    </message>
    <message>
        <source>--backup needs a file name.</source>
        <translation>--backup braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>The amulets are kept in the client book Preferences chose, or in the one --book names for this run:
  Amuletta --book postgresql://desk@books.example.org/clients --pdf Anna.pdf --name Anna --date 12/5/1975
A server book&apos;s password is read from the environment variable AMULETTA_BOOK_PASSWORD, else from the desktop&apos;s keyring; it is never given on the command line.</source>
        <translation>Die Amulette werden im Kundenbuch festgehalten, das die Einstellungen wählen, oder für diesen Aufruf in dem, das --book nennt:
  Amuletta --book postgresql://desk@books.example.org/clients --pdf Anna.pdf --name Anna --date 12/5/1975
Das Passwort eines Kundenbuchs auf einem Server wird aus der Umgebungsvariablen AMULETTA_BOOK_PASSWORD gelesen, sonst aus dem Schlüsselbund der Arbeitsumgebung; auf der Befehlszeile wird es nie angegeben.</translation>
    </message>
    <message>
        <source>The client book of this run: an SQLite file, or a server as postgresql://user@host[:port]/database.</source>
        <translation>Das Kundenbuch dieses Aufrufs: eine SQLite-Datei oder ein Server als postgresql://user@host[:port]/database.</translation>
    </message>
    <message>
        <source>--book cannot use &apos;%1&apos;: %2.</source>
        <translation>--book kann &apos;%1&apos; nicht verwenden: %2.</translation>
    </message>
    <message>
        <source>Give only one of --book and --no-book.</source>
        <translation>Geben Sie nur eine der Optionen --book und --no-book an.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The input cannot be read: %1</source>
        <translation>Die Eingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The row has more than %1 fields.</source>
        <translation>Die Zeile hat mehr als %1 Felder.</translation>
    </message>
    <message>
        <source>The text is not valid UTF-8.</source>
        <translation>Der Text ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>A quoted field is not closed before the end of the input.</source>
        <translation>Ein Feld in Anführungszeichen wird vor dem Ende der Eingabe nicht geschlossen.</translation>
    </message>
    <message>
        <source>The row contains a NUL byte.</source>
        <translation>Die Zeile enthält ein NUL-Byte.</translation>
    </message>
    <message>
        <source>The row is longer than %1 bytes.</source>
        <translation>Die Zeile ist länger als %1 Byte.</translation>
    </message>
    <message>
        <source>A closing quote is followed by text before the next comma.</source>
        <translation>Auf ein schließendes Anführungszeichen folgt vor dem nächsten Komma noch Text.</translation>
    </message>
</context>
<context>
    <name>DefaultPrinter</name>
    <message>
        <source>The print server is not running</source>
        <translation>Der Druckserver läuft nicht</translation>
    </message>
    <message>
        <source>The print server does not answer</source>
        <translation>Der Druckserver antwortet nicht</translation>
    </message>
    <message>
        <source>The print server stopped while the job was sent</source>
        <translation>Der Druckserver wurde beendet, während der Auftrag gesendet wurde</translation>
    </message>
    <message>
        <source>The printer refused the print job: %1</source>
        <translation>Der Drucker hat den Druckauftrag abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FreeFileName</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No free file name for %1 in %2</source>
        <translation>Kein freier Dateiname für %1 in %2</translation>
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
    <name>HowItWorksWindow</name>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Corner quarter</source>
        <translation>Eckviertel</translation>
    </message>
    <message>
        <source>Centre block</source>
        <translation>Mittelblock</translation>
    </message>
    <message>
        <source>The four corners</source>
        <translation>Die vier Ecken</translation>
    </message>
    <message>
        <source>Broken diagonal</source>
        <translation>Gebrochene Diagonale</translation>
    </message>
    <message>
        <source>Edge block</source>
        <translation>Randblock</translation>
    </message>
    <message>
        <source>Wrapped block</source>
        <translation>Umlaufender Block</translation>
    </message>
    <message>
        <source>Spaced block</source>
        <translation>Gespreizter Block</translation>
    </message>
    <message>
        <source>Split pairs</source>
        <translation>Geteilte Paare</translation>
    </message>
    <message>
        <source>Half columns</source>
        <translation>Halbe Spalten</translation>
    </message>
    <message>
        <source>Scattered group</source>
        <translation>Verstreute Gruppe</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>boxes %1, %2, %3 and %4</source>
        <translation>Felder %1, %2, %3 und %4</translation>
    </message>
    <message>
        <source>The day %1, the month %2, the year %3 and the century %4, written one after the other, give %5.</source>
        <translation>Der Tag %1, der Monat %2, das Jahr %3 und das Jahrhundert %4 hintereinander geschrieben ergeben %5.</translation>
    </message>
    <message>
        <source>Its digits add up to %1.</source>
        <translation>Die Quersumme ist %1.</translation>
    </message>
    <message>
        <source>Read as one number it is %1.</source>
        <translation>Als eine Zahl gelesen ist das %1.</translation>
    </message>
    <message>
        <source>Taking away 9 while the number is above 9: %1.</source>
        <translation>9 abziehen, solange die Zahl über 9 liegt: %1.</translation>
    </message>
    <message>
        <source>Taking away 9 while the number is above 9 leaves %1.</source>
        <translation>Zieht man 9 ab, solange die Zahl über 9 liegt, bleibt %1.</translation>
    </message>
    <message>
        <source>The date root is %1.</source>
        <translation>Die Datumswurzel ist %1.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>So funktioniert es</translation>
    </message>
    <message>
        <source>How the square is made</source>
        <translation>Wie das Quadrat entsteht</translation>
    </message>
    <message>
        <source>Groups of four boxes</source>
        <translation>Gruppen aus vier Feldern</translation>
    </message>
    <message>
        <source>There is no square yet. Type a name and a birth date and press Calculate; this window then shows how the square is made.</source>
        <translation>Es gibt noch kein Quadrat. Geben Sie einen Namen und ein Geburtsdatum ein und klicken Sie auf Berechnen; dann zeigt dieses Fenster, wie das Quadrat entsteht.</translation>
    </message>
    <message>
        <source>The square on show is out of date: the name, a date, the mode or the title changed after it was made. Press Calculate to make it again. Until then only its groups are shown.</source>
        <translation>Das angezeigte Quadrat ist veraltet: Der Name, ein Datum, der Modus oder der Titel wurde nach seiner Erstellung geändert. Klicken Sie auf Berechnen, um es neu zu erstellen. Bis dahin werden nur seine Gruppen angezeigt.</translation>
    </message>
    <message>
        <source>The square on show, made from the name and dates as they read now.</source>
        <translation>Das angezeigte Quadrat, erstellt aus Name und Daten in ihrer jetzigen Form.</translation>
    </message>
    <message>
        <source>Date root</source>
        <translation>Datumswurzel</translation>
    </message>
    <message>
        <source>Base row: boxes 1 to 4</source>
        <translation>Grundzeile: Felder 1 bis 4</translation>
    </message>
    <message>
        <source>Box 1 is the month (%1), box 2 the day (%2), box 3 the year in its century (%3).</source>
        <translation>Feld 1 ist der Monat (%1), Feld 2 der Tag (%2), Feld 3 das Jahr innerhalb des Jahrhunderts (%3).</translation>
    </message>
    <message>
        <source>Box 4 is the date root (%1).</source>
        <translation>Feld 4 ist die Datumswurzel (%1).</translation>
    </message>
    <message>
        <source>Box 4 holds %1, a number of your own put in with Insert, in place of the date root %2.</source>
        <translation>Feld 4 enthält %1, eine eigene Zahl, die mit Einfügen anstelle der Datumswurzel %2 eingesetzt wurde.</translation>
    </message>
    <message>
        <source>Date root of %1</source>
        <translation>Datumswurzel von %1</translation>
    </message>
    <message>
        <source>Each box is the sum of both people&apos;s values: box 1 the months, %1 + %2 = %3; box 2 the days, %4 + %5 = %6; box 3 the years, %7 + %8 = %9.</source>
        <translation>Jedes Feld ist die Summe der Werte beider Personen: Feld 1 die Monate, %1 + %2 = %3; Feld 2 die Tage, %4 + %5 = %6; Feld 3 die Jahre, %7 + %8 = %9.</translation>
    </message>
    <message>
        <source>Box 4 is the sum of the date roots, %1 + %2 = %3, not reduced again.</source>
        <translation>Feld 4 ist die Summe der Datumswurzeln, %1 + %2 = %3, nicht erneut reduziert.</translation>
    </message>
    <message>
        <source>Box 4 holds %1, a number of your own put in with Insert, in place of the sum of the date roots %2.</source>
        <translation>Feld 4 enthält %1, eine eigene Zahl, die mit Einfügen anstelle der Summe der Datumswurzeln %2 eingesetzt wurde.</translation>
    </message>
    <message>
        <source>Boxes 5 to 16: offset step %1</source>
        <translation>Felder 5 bis 16: Versatzschritt %1</translation>
    </message>
    <message>
        <source>Each box is a box of the base row plus or minus a multiple of the offset step: 1 for one person, 2 for two, and 1 again after Insert.</source>
        <translation>Jedes Feld ist ein Feld der Grundzeile plus oder minus ein Vielfaches des Versatzschritts: 1 für eine Person, 2 für zwei und wieder 1 nach Einfügen.</translation>
    </message>
    <message>
        <source>Box %1 = box %2 %3 = %4</source>
        <translation>Feld %1 = Feld %2 %3 = %4</translation>
    </message>
    <message>
        <source>Boxes 5 to 16 do not follow from boxes 1 to 4 with either offset step.</source>
        <translation>Die Felder 5 bis 16 ergeben sich mit keinem der beiden Versatzschritte aus den Feldern 1 bis 4.</translation>
    </message>
    <message>
        <source>Magic sum and &quot;Added&quot;</source>
        <translation>Magische Summe und „Summe“</translation>
    </message>
    <message>
        <source>Boxes 1 to 4 add up to %1 = %2, the magic sum.</source>
        <translation>Die Felder 1 bis 4 ergeben zusammen %1 = %2, die magische Summe.</translation>
    </message>
    <message>
        <source>&quot;Added&quot; is the magic sum with 9 taken away while it is above 9: %1.</source>
        <translation>„Summe“ ist die magische Summe, von der 9 abgezogen wird, solange sie über 9 liegt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>These numbers stand in more than one box: %1.</source>
        <translation>
            <numerusform>Diese Zahl steht in mehr als einem Feld: %1.</numerusform>
            <numerusform>Diese Zahlen stehen in mehr als einem Feld: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>box %1 (%2)</source>
        <translation>Feld %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>These boxes hold a negative number: %1.</source>
        <translation>
            <numerusform>Dieses Feld enthält eine negative Zahl: %1.</numerusform>
            <numerusform>Diese Felder enthalten eine negative Zahl: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>All %1 groups of four boxes below add up to the magic sum %2. Select one to mark its boxes on the square.</source>
        <translation>Alle %1 Gruppen aus vier Feldern unten ergeben zusammen die magische Summe %2. Wählen Sie eine aus, um ihre Felder auf dem Quadrat zu markieren.</translation>
    </message>
    <message>
        <source>%1: %2: %3 = %4</source>
        <translation>%1: %2: %3 = %4</translation>
    </message>
    <message>
        <source>%1, not the magic sum</source>
        <translation>%1, nicht die magische Summe</translation>
    </message>
    <message>
        <source>Select a group to mark its boxes on the square.</source>
        <translation>Wählen Sie eine Gruppe aus, um ihre Felder auf dem Quadrat zu markieren.</translation>
    </message>
    <message>
        <source>Marked on the square: %1, %2.</source>
        <translation>Auf dem Quadrat markiert: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 groups of four boxes below add up to the magic sum %2; the others are marked. Select one to mark its boxes on the square.</source>
        <translation>
            <numerusform>%n der %1 Gruppen aus vier Feldern unten ergibt zusammen die magische Summe %2; die übrigen sind markiert. Wählen Sie eine aus, um ihre Felder auf dem Quadrat zu markieren.</numerusform>
            <numerusform>%n der %1 Gruppen aus vier Feldern unten ergeben zusammen die magische Summe %2; die übrigen sind markiert. Wählen Sie eine aus, um ihre Felder auf dem Quadrat zu markieren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InputProblem</name>
    <message>
        <source>Please enter name.</source>
        <translation>Bitte geben Sie den Namen ein.</translation>
    </message>
    <message>
        <source>Please enter birth day.</source>
        <translation>Bitte geben Sie den Tag des Geburtsdatums ein.</translation>
    </message>
    <message>
        <source>Please enter birth month.</source>
        <translation>Bitte geben Sie den Geburtsmonat ein.</translation>
    </message>
    <message>
        <source>Please enter birth year.</source>
        <translation>Bitte geben Sie das Geburtsjahr ein.</translation>
    </message>
    <message>
        <source>Please enter a valid birth day.</source>
        <translation>Bitte geben Sie einen gültigen Tag des Geburtsdatums ein.</translation>
    </message>
    <message>
        <source>Please enter a valid birth month.</source>
        <translation>Bitte geben Sie einen gültigen Geburtsmonat ein.</translation>
    </message>
    <message>
        <source>Please enter a valid birth year.</source>
        <translation>Bitte geben Sie ein gültiges Geburtsjahr ein.</translation>
    </message>
    <message>
        <source>Please enter partners name.</source>
        <translation>Bitte geben Sie den Namen des Partners ein.</translation>
    </message>
    <message>
        <source>Please enter partners birth day.</source>
        <translation>Bitte geben Sie den Tag des Geburtsdatums des Partners ein.</translation>
    </message>
    <message>
        <source>Please enter partners birth month.</source>
        <translation>Bitte geben Sie den Geburtsmonat des Partners ein.</translation>
    </message>
    <message>
        <source>Please enter partners birth year.</source>
        <translation>Bitte geben Sie das Geburtsjahr des Partners ein.</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth day.</source>
        <translation>Bitte geben Sie einen gültigen Tag des Geburtsdatums des Partners ein.</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth month.</source>
        <translation>Bitte geben Sie einen gültigen Geburtsmonat des Partners ein.</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth year.</source>
        <translation>Bitte geben Sie ein gültiges Geburtsjahr des Partners ein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>Please enter number, or press cancel.</source>
        <translation>Bitte geben Sie eine Zahl ein oder klicken Sie auf Abbrechen.</translation>
    </message>
</context>
<context>
    <name>Libpq</name>
    <message>
        <source>it has no function %1</source>
        <translation>ihr fehlt die Funktion %1</translation>
    </message>
    <message>
        <source>Cannot use PostgreSQL&apos;s client library %1: %2</source>
        <translation>PostgreSQLs Client-Bibliothek %1 kann nicht verwendet werden: %2</translation>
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
    <name>PdfPrintTarget</name>
    <message>
        <source>Cannot write %1: the PDF writer did not start</source>
        <translation>%1 kann nicht geschrieben werden: Die PDF-Ausgabe wurde nicht gestartet</translation>
    </message>
</context>
<context>
    <name>PdfSaveName</name>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation>Bitte geben Sie einen Namen für die Datei ein</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Telephone, e-mail or address</source>
        <translation>Telefon, E-Mail oder Adresse</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>https://...</source>
        <translation>https://...</translation>
    </message>
    <message>
        <source>&amp;Show name and contact under single amulets</source>
        <translation>Name und Kontakt unter einzelnen Amuletten &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Contact:</source>
        <translation>&amp;Kontakt:</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>&amp;Link for the QR code:</source>
        <translation>&amp;Link für den QR-Code:</translation>
    </message>
    <message>
        <source>Shown on the back of cards:</source>
        <translation>Auf der Rückseite der Karten:</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Logo wählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Bilder (*.png *.svg)</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Kein Logo</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>Logo %1</source>
        <translation>Logo %1</translation>
    </message>
    <message>
        <source>0-9</source>
        <translation>0-9</translation>
    </message>
    <message>
        <source>of the language</source>
        <translation>der Sprache</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Ziffern:</translation>
    </message>
    <message>
        <source>Client book</source>
        <translation>Kundenbuch</translation>
    </message>
    <message>
        <source>On this co&amp;mputer</source>
        <translation>Auf diesem &amp;Rechner</translation>
    </message>
    <message>
        <source>On a PostgreSQL ser&amp;ver</source>
        <translation>Auf einem PostgreSQL-&amp;Server</translation>
    </message>
    <message>
        <source>Name or address, or a socket folder</source>
        <translation>Name oder Adresse, oder ein Socket-Ordner</translation>
    </message>
    <message>
        <source>Kept in the desktop&apos;s keyring</source>
        <translation>Im Schlüsselbund der Arbeitsumgebung aufbewahrt</translation>
    </message>
    <message>
        <source>The connection is encrypted with TLS, which the server must offer, unless the host is this computer (a socket folder, localhost or a loopback address).</source>
        <translation>Die Verbindung wird mit TLS verschlüsselt, das der Server anbieten muss, außer der Host ist dieser Rechner (ein Socket-Ordner, localhost oder eine Loopback-Adresse).</translation>
    </message>
    <message>
        <source>Hos&amp;t:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Passw&amp;ort:</translation>
    </message>
    <message>
        <source>The client book on a server needs the server&apos;s host, the database and the user. Fill them in, or choose the book on this computer.</source>
        <translation>Das Kundenbuch auf einem Server braucht den Host des Servers, die Datenbank und den Benutzer. Füllen Sie sie aus, oder wählen Sie das Kundenbuch auf diesem Rechner.</translation>
    </message>
</context>
<context>
    <name>PrintCardsDialog</name>
    <message>
        <source>Sheet card (square over the captions)</source>
        <translation>Bogenkarte (Quadrat über den Zeilen)</translation>
    </message>
    <message>
        <source>Wallet card (85 x 55 mm)</source>
        <translation>Brieftaschenkarte (85 x 55 mm)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>On the back (duplex)</source>
        <translation>Auf der Rückseite (beidseitig)</translation>
    </message>
    <message>
        <source>Under the square</source>
        <translation>Unter dem Quadrat</translation>
    </message>
    <message>
        <source>Print cards</source>
        <translation>Karten drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Stock:</source>
        <translation>Karten&amp;material:</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Layout:</translation>
    </message>
    <message>
        <source>S&amp;tart at card:</source>
        <translation>Beginnen bei Kar&amp;te:</translation>
    </message>
    <message>
        <source>&amp;Copies of each card:</source>
        <translation>&amp;Kopien jeder Karte:</translation>
    </message>
    <message>
        <source>&amp;Back side:</source>
        <translation>&amp;Rückseite:</translation>
    </message>
    <message>
        <source>Cards: %1, pages: %2</source>
        <translation>Karten: %1, Seiten: %2</translation>
    </message>
    <message>
        <source>Calibrate printer...</source>
        <translation>Drucker kalibrieren...</translation>
    </message>
    <message>
        <source>There is no printer to calibrate.</source>
        <translation>Es gibt keinen Drucker zum Kalibrieren.</translation>
    </message>
    <message>
        <source>Calibrate printer</source>
        <translation>Drucker kalibrieren</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
</context>
<context>
    <name>PrinterCalibrationSheet</name>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Calibration sheet: back</source>
        <translation>Kalibrierblatt: Rückseite</translation>
    </message>
    <message>
        <source>Calibration sheet: front</source>
        <translation>Kalibrierblatt: Vorderseite</translation>
    </message>
    <message>
        <source>Measure on this side as on the front: the corners of the L marks belong 10 mm and 20 mm in from the paper&apos;s edges. Type how far they sit to the right and below as the back offsets (negative to the left and above).</source>
        <translation>Messen Sie auf dieser Seite wie auf der Vorderseite: Die Ecken der L-Marken gehören 10 mm und 20 mm innerhalb der Papierkanten. Geben Sie ein, wie weit sie rechts und unterhalb davon liegen, als Versatz der Rückseite (negativ nach links und oben).</translation>
    </message>
    <message>
        <source>With a ruler, measure from the paper&apos;s edges to the corners of the L marks: they belong 10 mm and 20 mm in. Type how far they sit to the right and below as the offsets (negative to the left and above), and the length of each 100 mm line, as a percentage of 100 mm, as the scales.</source>
        <translation>Messen Sie mit einem Lineal von den Papierkanten bis zu den Ecken der L-Marken: Sie gehören 10 mm und 20 mm nach innen. Geben Sie ein, wie weit sie rechts und unterhalb davon liegen, als Versatz (negativ nach links und oben), und die Länge jeder 100-mm-Linie in Prozent von 100 mm als Maßstab.</translation>
    </message>
    <message>
        <source>Calibration sheet</source>
        <translation>Kalibrierblatt</translation>
    </message>
</context>
<context>
    <name>PrinterError</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Zurzeit ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Druckvorgang läuft</translation>
    </message>
</context>
<context>
    <name>SquareCopy</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation>Bitte geben Sie einen Namen für die Datei ein</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
</context>
<context>
    <name>StreamInput</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Click or press %1 to put a number of your own into box 4</source>
        <translation>Klicken Sie oder drücken Sie %1, um eine eigene Zahl in Feld 4 einzutragen</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Partners Name:</source>
        <translation>Name des Partners:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Partners Name</source>
        <translation>Name des Partners</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Tag des Geburtsdatums</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>The partner&apos;s name</source>
        <translation>Der Name des Partners</translation>
    </message>
    <message>
        <source>The partner&apos;s day of birth</source>
        <translation>Der Tag des Geburtsdatums des Partners</translation>
    </message>
    <message>
        <source>The partner&apos;s month of birth</source>
        <translation>Der Geburtsmonat des Partners</translation>
    </message>
    <message>
        <source>The partner&apos;s year of birth</source>
        <translation>Das Geburtsjahr des Partners</translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation>JJJJ</translation>
    </message>
    <message>
        <source>Two digits mean a year of the 1900s (75 is 1975); four digits give any century (2005)</source>
        <translation>Zwei Ziffern stehen für ein Jahr von 1900 bis 1999 (75 ist 1975); vier Ziffern für ein Jahr in jedem beliebigen Jahrhundert (2005)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Personal Yantra</source>
        <translation>&amp;Persönliches Yantra</translation>
    </message>
    <message>
        <source>&amp;Composite Yantra</source>
        <translation>&amp;Gemeinsames Yantra</translation>
    </message>
    <message>
        <source>C&amp;lients...</source>
        <translation>&amp;Kunden...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Als PDF &amp;speichern...</translation>
    </message>
    <message>
        <source>E&amp;xport picture...</source>
        <translation>Bild e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Hilf&amp;e</translation>
    </message>
    <message>
        <source>How it &amp;works...</source>
        <translation>&amp;So funktioniert es...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Out of date: the details have changed since the square was made</source>
        <translation>Veraltet: Die Angaben haben sich geändert, seit das Quadrat erstellt wurde</translation>
    </message>
    <message>
        <source>Made from the details entered</source>
        <translation>Aus den eingegebenen Angaben erstellt</translation>
    </message>
    <message>
        <source>The help document help.doc could not be found</source>
        <translation>Das Hilfedokument help.doc wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened</source>
        <translation>Das Hilfedokument %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No program could be started to open the help document %1</source>
        <translation>Es konnte kein Programm zum Öffnen des Hilfedokuments %1 gestartet werden</translation>
    </message>
    <message>
        <source>The amulet went out, but it was not kept in the client book. %1</source>
        <translation>Das Amulett wurde ausgegeben, aber nicht im Kundenbuch festgehalten. %1</translation>
    </message>
    <message>
        <source>P&amp;references...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Cards from a lis&amp;t...</source>
        <translation>Karten aus einer Lis&amp;te...</translation>
    </message>
    <message>
        <source>The cards went out, but they were not kept in the client book. %1</source>
        <translation>Die Karten wurden ausgegeben, aber nicht im Kundenbuch festgehalten. %1</translation>
    </message>
    <message>
        <source>Cards from a list</source>
        <translation>Karten aus einer Liste</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The list holds no cards.</source>
        <translation>Die Liste enthält keine Karten.</translation>
    </message>
    <message>
        <source>No row of the list makes a card:</source>
        <translation>Keine Zeile der Liste ergibt eine Karte:</translation>
    </message>
    <message>
        <source>These rows of the list make no card:</source>
        <translation>Diese Zeilen der Liste ergeben keine Karte:</translation>
    </message>
    <message>
        <source>Go on with the %1 cards of the other rows?</source>
        <translation>Mit den %1 Karten der übrigen Zeilen weitermachen?</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>The amulet was kept on this computer until the server answers.</source>
        <translation>Das Amulett wurde auf diesem Computer aufbewahrt, bis der Server antwortet.</translation>
    </message>
    <message>
        <source>The server of the client book (%1) refused the login: the user name or the password is not right. The amulet was kept on this computer until the server answers; Preferences take the right password.</source>
        <translation>Der Server des Kundenbuchs (%1) hat die Anmeldung abgelehnt: Der Benutzername oder das Passwort stimmt nicht. Das Amulett wurde auf diesem Computer aufbewahrt, bis der Server antwortet; das richtige Passwort gehört in die Einstellungen.</translation>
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
    <message>
        <source>Amuletta 2.0, MIT licence</source>
        <translation>Amuletta 2.0, MIT-Lizenz</translation>
    </message>
</context>
</TS>
