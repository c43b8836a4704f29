<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>AmuletCsv</name>
    <message>
        <source>The CSV input is empty: its first row must name the columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV input has no column &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmuletDocument</name>
    <message>
        <source>Composite Yantra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Yantra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter all information, and press Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The details have changed since the square was made. Please press Calculate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookBackup</name>
    <message>
        <source>Cannot back up the client book to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot restore the client book from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program is writing to it; try again when it has ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is the client book itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookCsv</name>
    <message>
        <source>The file is not a client book export: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the column %1 is there twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has a column %1 of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 has %2 fields, not %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookImport</name>
    <message>
        <source>Imported %1; refused %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1; already in the book %2; refused %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import&apos;s report cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate printer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the calibration sheet, measure its marks with a ruler and type what you measured. Right and down are positive, left and up negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset &amp;right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset &amp;down:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 mm &amp;across measure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 mm &amp;upright measure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back offset right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back offset do&amp;wn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print calibration sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardRequest</name>
    <message>
        <source>Please write the date as day/month/year, for example 12/5/1975.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please write the partner&apos;s date as day/month/year, for example 1/1/1980.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s name may have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number for box 4 may have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardStock</name>
    <message>
        <source>One card per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As many as the printable area holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avery 5371 business cards, laser, 10 a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avery 8371 business cards, inkjet, 10 a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avery 5376 business cards, ivory, 10 a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avery 5377 business cards, white, 10 a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avery 28371 business cards, clean edge, 10 a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avery 5371 business cards, tall, 10 a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avery L7414 business cards, 90 x 52 mm, 10 a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avery J8414 business cards, 87 x 51 mm, 10 a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 business cards, 85 x 55 mm, 10 a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 business cards, 85 x 55 mm, 8 a sheet, gutters of 10 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter business cards, 3.5 x 2 in, 8 a sheet, gutters of 0.5 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter tall cards, 2 x 3.5 in, 12 a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 tall cards, 2 x 3.5 in, 12 a sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChosenPrinter</name>
    <message>
        <source>The printer %1 is not known to the print server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientAmuletsModel</name>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientBook</name>
    <message>
        <source>Cannot open the client book %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its journal cannot be set up (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an Amuletta client book (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an Amuletta client book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was made by a newer version of Amuletta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to the client book %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client book %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the client book %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amulets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientPage</name>
    <message>
        <source>Follow &amp;up on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-up date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;hone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-&amp;mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amulets of the client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print cards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail to &amp;client...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, born %2, and %3, born %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make a folder for the e-mail&apos;s attachment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail needs xdg-email (package xdg-utils) and a mail program set as the desktop&apos;s default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xdg-email could not open a new message (exit code %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent %1 by e-mail on %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientsWindow</name>
    <message>
        <source>The square of this entry could not be made again from its inputs: the window shows what they make now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, partner, notes, phone, e-mail or date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage in the client book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back up client book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore client book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print cards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The client book %1 is damaged. The clients it can still read are listed; a backup brings back the rest.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clients match &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete %n clients from the client book for good?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Their %n amulets go with them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries of %1 from the client book for good?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import&apos;s report cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing clients...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing clients... Rows read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more refused rows are in the full report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save import report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client amulets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the cards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up client book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amuletta client book %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client books (*.sqlite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore client book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client books (*.sqlite);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the client book with %1? The current book is kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client book was restored from %1. The book it replaced is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 / %2 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amulets went out, but they were not kept in the client book. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write into %1: it is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV input has no rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sideways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1; %2 x %3 mm; %4 x %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the printer&apos;s paper</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the amulet as a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the amulet on the default printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person&apos;s birth date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s name (a composite amulet).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s birth date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number of your own for box 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title printed on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make one amulet per row of a CSV file (- for standard input).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --batch: write one PDF file per row into this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --batch: one card per page (1, the default) or as many as fit, with cut marks (the stocks one and fit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card stock the cards are printed on (see --list-stocks).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card: the square over its captions (sheet, the default) or beside them (wallet).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at this position of the first sheet (from 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies of each card (1 to 1000).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the practitioner&apos;s details on the back of each sheet, for two-sided printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the card stocks and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not keep the amulets in the client book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a backup of the client book and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--backup goes alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--backup needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say where the amulets go: --pdf FILE, --print or, with --batch, --pdf-dir DIR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give only one of --pdf, --print and --pdf-dir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf-dir needs a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--batch needs a CSV file, or - for standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--batch takes the amulets from its CSV file: --name, --date, --partner, --partner-date, --box4 and --title do not go with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf-dir goes with --batch; for one amulet give --pdf FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cards-per-page goes with --batch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--date is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cards-per-page takes fit or 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf-dir makes one card per file; --cards-per-page does not go with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give only one of --cards-per-page and --stock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf-dir makes one amulet per file; --stock, --layout, --start, --copies and --back do not go with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no card stock &apos;%1&apos;; --list-stocks lists them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--layout takes sheet or wallet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start takes a position from 1 to %1 on this stock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--copies takes a number from 1 to 1000.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The input cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row has more than %1 fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is not valid UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quoted field is not closed before the end of the input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row contains a NUL byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row is longer than %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A closing quote is followed by text before the next comma.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultPrinter</name>
    <message>
        <source>The print server stopped while the job was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer refused the print job: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreeFileName</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free file name for %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HowItWorksWindow</name>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The four corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrapped block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaced block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scattered group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boxes %1, %2, %3 and %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day %1, the month %2, the year %3 and the century %4, written one after the other, give %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its digits add up to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as one number it is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking away 9 while the number is above 9: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking away 9 while the number is above 9 leaves %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date root is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How it works</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the square is made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups of four boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no square yet. Type a name and a birth date and press Calculate; this window then shows how the square is made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The square on show is out of date: the name, a date, the mode or the title changed after it was made. Press Calculate to make it again. Until then only its groups are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The square on show, made from the name and dates as they read now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base row: boxes 1 to 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box 1 is the month (%1), box 2 the day (%2), box 3 the year in its century (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box 4 is the date root (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box 4 holds %1, a number of your own put in with Insert, in place of the date root %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date root of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each box is the sum of both people&apos;s values: box 1 the months, %1 + %2 = %3; box 2 the days, %4 + %5 = %6; box 3 the years, %7 + %8 = %9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box 4 is the sum of the date roots, %1 + %2 = %3, not reduced again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box 4 holds %1, a number of your own put in with Insert, in place of the sum of the date roots %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boxes 5 to 16: offset step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each box is a box of the base row plus or minus a multiple of the offset step: 1 for one person, 2 for two, and 1 again after Insert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1 = box %2 %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boxes 5 to 16 do not follow from boxes 1 to 4 with either offset step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic sum and &quot;Added&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boxes 1 to 4 add up to %1 = %2, the magic sum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Added&quot; is the magic sum with 9 taken away while it is above 9: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>These numbers stand in more than one box: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>box %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>These boxes hold a negative number: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 groups of four boxes below add up to the magic sum %2. Select one to mark its boxes on the square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 groups of four boxes below add up to the magic sum %2; the others are marked. Select one to mark its boxes on the square.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2: %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not the magic sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a group to mark its boxes on the square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked on the square: %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputProblem</name>
    <message>
        <source>Please enter name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter birth day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter birth month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter birth year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid birth day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid birth month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid birth year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter partners name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter partners birth day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter partners birth month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter partners birth year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid partners birth day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid partners birth month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid partners birth year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter number, or press cancel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfPrintTarget</name>
    <message>
        <source>Cannot write %1: the PDF writer did not start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone, e-mail or address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show name and contact under single amulets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contact:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Link for the QR code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown on the back of cards:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-9</source>
        <translation>0-9</translation>
    </message>
    <message>
        <source>of the language</source>
        <translation>भाषेचे अंक (०-९)</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>अंक:</translation>
    </message>
</context>
<context>
    <name>PrintCardsDialog</name>
    <message>
        <source>Sheet card (square over the captions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet card (85 x 55 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the back (duplex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under the square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate printer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stock:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tart at card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copies of each card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back side:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards: %1, pages: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer to calibrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterCalibrationSheet</name>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration sheet: back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration sheet: front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure on this side as on the front: the corners of the L marks belong 10 mm and 20 mm in from the paper&apos;s edges. Type how far they sit to the right and below as the back offsets (negative to the left and above).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a ruler, measure from the paper&apos;s edges to the corners of the L marks: they belong 10 mm and 20 mm in. Type how far they sit to the right and below as the offsets (negative to the left and above), and the length of each 100 mm line, as a percentage of 100 mm, as the scales.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterError</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SquareCopy</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamInput</name>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Click or press %1 to put a number of your own into box 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partners Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partners Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s day of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s month of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s year of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two digits mean a year of the 1900s (75 is 1975); four digits give any century (2005)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Personal Yantra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Composite Yantra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lients...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards from a lis&amp;t...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;references...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How it &amp;works...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of date: the details have changed since the square was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made from the details entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help document help.doc could not be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help document %1 could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could be started to open the help document %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amulet went out, but it was not kept in the client book. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cards went out, but they were not kept in the client book. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards from a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list holds no cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No row of the list makes a card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These rows of the list make no card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on with the %1 cards of the other rows?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Costumize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costumize box 4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title above the square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costumize box 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number of your own for box 4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Amuletta 2.0, MIT licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Amuletta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name Amuletta 2.0 over a four-by-four square with its diagonals in gold, and the words Yantra amulets, by the Amuletta developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
