<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ne">
<context>
    <name>AmuletCsv</name>
    <message>
        <source>The CSV input is empty: its first row must name the columns.</source>
        <translation>CSV इनपुट खाली छ: यसको पहिलो पङ्क्तिले स्तम्भहरूको नाम दिनुपर्छ।</translation>
    </message>
    <message>
        <source>The CSV input has no column &quot;%1&quot;.</source>
        <translation>CSV इनपुटमा &quot;%1&quot; स्तम्भ छैन।</translation>
    </message>
</context>
<context>
    <name>AmuletDocument</name>
    <message>
        <source>Composite Yantra</source>
        <translation>संयुक्त यन्त्र</translation>
    </message>
    <message>
        <source>Personal Yantra</source>
        <translation>व्यक्तिगत यन्त्र</translation>
    </message>
    <message>
        <source>Please enter all information, and press Calculate</source>
        <translation>कृपया सबै जानकारी भर्नुहोस्, र गणना गर्नुहोस् थिच्नुहोस्</translation>
    </message>
    <message>
        <source>The details have changed since the square was made. Please press Calculate.</source>
        <translation>वर्ग बनाइएपछि विवरण बदलिएका छन्। कृपया गणना गर्नुहोस् थिच्नुहोस्।</translation>
    </message>
</context>
<context>
    <name>BookBackup</name>
    <message>
        <source>Cannot back up the client book to %1: %2</source>
        <translation>ग्राहक पुस्तिकाको ब्याकअप %1 मा बनाउन सकिँदैन: %2</translation>
    </message>
    <message>
        <source>Cannot restore the client book from %1: %2</source>
        <translation>ग्राहक पुस्तिका %1 बाट पुनर्स्थापना गर्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>another program is writing to it; try again when it has ended</source>
        <translation>अर्को प्रोग्रामले यसमा लेखिरहेको छ; त्यो सकिएपछि फेरि प्रयास गर्नुहोस्</translation>
    </message>
    <message>
        <source>it is the client book itself</source>
        <translation>यो आफैँ ग्राहक पुस्तिका हो</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>फाइल खाली छ</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>फोल्डर %1 बनाउन सकिँदैन</translation>
    </message>
    <message>
        <source>a book on a server is restored by the server&apos;s administrator, not from a desk</source>
        <translation>सर्भरमा रहेको पुस्तिका सर्भरको प्रशासकले पुनर्स्थापना गर्छ, डेस्कबाट होइन</translation>
    </message>
</context>
<context>
    <name>BookCsv</name>
    <message>
        <source>The file is not a client book export: %1</source>
        <translation>यो फाइल ग्राहक पुस्तिकाको निर्यात होइन: %1</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>पङ्क्ति %1: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>यो खाली छ</translation>
    </message>
    <message>
        <source>the column %1 is there twice</source>
        <translation>स्तम्भ %1 दुई पटक छ</translation>
    </message>
    <message>
        <source>it has no column %1</source>
        <translation>यसमा स्तम्भ %1 छैन</translation>
    </message>
    <message>
        <source>it has a column %1 of its own</source>
        <translation>यसमा अज्ञात स्तम्भ %1 छ</translation>
    </message>
    <message>
        <source>row %1 has %2 fields, not %3</source>
        <translation>पङ्क्ति %1 मा %3 होइन, %2 फिल्ड छन्</translation>
    </message>
</context>
<context>
    <name>BookImport</name>
    <message>
        <source>Imported %1; refused %2</source>
        <translation>आयात गरिएका: %1; अस्वीकार गरिएका: %2</translation>
    </message>
    <message>
        <source>Imported %1; already in the book %2; refused %3</source>
        <translation>आयात गरिएका: %1; पहिले नै पुस्तिकामा: %2; अस्वीकार गरिएका: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>पङ्क्ति %1: %2</translation>
    </message>
    <message>
        <source>The import&apos;s report cannot be written: %1</source>
        <translation>आयातको प्रतिवेदन लेख्न सकिँदैन: %1</translation>
    </message>
</context>
<context>
    <name>BookLocation</name>
    <message>
        <source>no book is named</source>
        <translation>कुनै पुस्तिका तोकिएको छैन</translation>
    </message>
    <message>
        <source>only postgresql:// addresses and file names can be books</source>
        <translation>postgresql:// ठेगाना र फाइल नाम मात्र पुस्तिका हुन सक्छन्</translation>
    </message>
    <message>
        <source>the address cannot be read (%1)</source>
        <translation>ठेगाना पढ्न सकिँदैन (%1)</translation>
    </message>
    <message>
        <source>the address holds a password; the password is asked for, never written in an address</source>
        <translation>ठेगानामा पासवर्ड छ; पासवर्ड सोधिन्छ, ठेगानामा कहिल्यै लेखिँदैन</translation>
    </message>
    <message>
        <source>the address names no host</source>
        <translation>ठेगानामा होस्ट छैन</translation>
    </message>
    <message>
        <source>the address names no database</source>
        <translation>ठेगानामा डाटाबेस छैन</translation>
    </message>
    <message>
        <source>the address names no user</source>
        <translation>ठेगानामा प्रयोगकर्ता छैन</translation>
    </message>
    <message>
        <source>the port must be from 1 to 65535</source>
        <translation>पोर्ट 1 देखि 65535 सम्म हुनुपर्छ</translation>
    </message>
</context>
<context>
    <name>BookOutbox</name>
    <message>
        <source>Cannot make the outbox %1: %2</source>
        <translation>आउटबक्स %1 बनाउन सकिँदैन: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>यसको फोल्डर बनाउन सकिँदैन</translation>
    </message>
    <message>
        <source>Cannot open the outbox %1: %2</source>
        <translation>आउटबक्स %1 खोल्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>Cannot keep the amulet in the outbox %1: %2</source>
        <translation>ताबिज आउटबक्स %1 मा राख्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>Cannot read the outbox %1: %2</source>
        <translation>आउटबक्स %1 पढ्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>Cannot write the outbox %1: %2</source>
        <translation>आउटबक्स %1 मा लेख्न सकिँदैन: %2</translation>
    </message>
</context>
<context>
    <name>BookPassword</name>
    <message>
        <source>Client book password</source>
        <translation>ग्राहक पुस्तिकाको पासवर्ड</translation>
    </message>
    <message>
        <source>The client book on the server %1 needs your password.</source>
        <translation>सर्भर %1 मा रहेको ग्राहक पुस्तिकाका लागि तपाईंको पासवर्ड चाहिन्छ।</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>पासवर्ड (&amp;P):</translation>
    </message>
    <message>
        <source>It is asked once until Amuletta is closed. Preferences keeps it in the desktop&apos;s keyring.</source>
        <translation>Amuletta बन्द नहुँदासम्म यो एक पटक मात्र सोधिन्छ। प्राथमिकताहरूले यसलाई डेस्कटपको किरिङमा राख्छन्।</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source> mm</source>
        <translation> मिमि</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Calibrate printer %1</source>
        <translation>प्रिन्टर %1 क्यालिब्रेट गर्नुहोस्</translation>
    </message>
    <message>
        <source>Print the calibration sheet, measure its marks with a ruler and type what you measured. Right and down are positive, left and up negative.</source>
        <translation>क्यालिब्रेसन पाना प्रिन्ट गर्नुहोस्, यसका चिन्हहरू रुलरले नाप्नुहोस् र जति नाप्नुभयो त्यति लेख्नुहोस्। दायाँ र तल धनात्मक हुन्, बायाँ र माथि ऋणात्मक।</translation>
    </message>
    <message>
        <source>Offset &amp;right:</source>
        <translation>दायाँ विस्थापन (&amp;R):</translation>
    </message>
    <message>
        <source>Offset &amp;down:</source>
        <translation>तल विस्थापन (&amp;D):</translation>
    </message>
    <message>
        <source>100 mm &amp;across measure:</source>
        <translation>100 मिमि तेर्सो रेखाको नाप (&amp;A):</translation>
    </message>
    <message>
        <source>100 mm &amp;upright measure:</source>
        <translation>100 मिमि ठाडो रेखाको नाप (&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Back offset right:</source>
        <translation>पछाडिको विस्थापन दायाँ (&amp;B):</translation>
    </message>
    <message>
        <source>Back offset do&amp;wn:</source>
        <translation>पछाडिको विस्थापन तल (&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Print calibration sheet</source>
        <translation>क्यालिब्रेसन पाना प्रिन्ट गर्नुहोस् (&amp;P)</translation>
    </message>
</context>
<context>
    <name>CardRequest</name>
    <message>
        <source>Please write the date as day/month/year, for example 12/5/1975.</source>
        <translation>कृपया मिति दिन/महिना/वर्षको रूपमा लेख्नुहोस्, उदाहरणका लागि 12/5/1975।</translation>
    </message>
    <message>
        <source>Please write the partner&apos;s date as day/month/year, for example 1/1/1980.</source>
        <translation>कृपया जोडीदारको मिति दिन/महिना/वर्षको रूपमा लेख्नुहोस्, उदाहरणका लागि 1/1/1980।</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>नाममा बढीमा %1 अक्षर हुन सक्छन्।</translation>
    </message>
    <message>
        <source>The partner&apos;s name may have at most %1 characters.</source>
        <translation>जोडीदारको नाममा बढीमा %1 अक्षर हुन सक्छन्।</translation>
    </message>
    <message>
        <source>The number for box 4 may have at most %1 characters.</source>
        <translation>कोठा 4 को सङ्ख्यामा बढीमा %1 अक्षर हुन सक्छन्।</translation>
    </message>
</context>
<context>
    <name>CardStock</name>
    <message>
        <source>One card per page</source>
        <translation>प्रति पृष्ठ एउटा कार्ड</translation>
    </message>
    <message>
        <source>As many as the printable area holds</source>
        <translation>प्रिन्ट गर्न मिल्ने क्षेत्रमा जति अटाउँछन्</translation>
    </message>
    <message>
        <source>Avery 5371 business cards, laser, 10 a sheet</source>
        <translation>Avery 5371 भिजिटिङ कार्ड, लेजर, प्रति पाना 10</translation>
    </message>
    <message>
        <source>Avery 8371 business cards, inkjet, 10 a sheet</source>
        <translation>Avery 8371 भिजिटिङ कार्ड, इन्कजेट, प्रति पाना 10</translation>
    </message>
    <message>
        <source>Avery 5376 business cards, ivory, 10 a sheet</source>
        <translation>Avery 5376 भिजिटिङ कार्ड, हात्तीदाँत रङ, प्रति पाना 10</translation>
    </message>
    <message>
        <source>Avery 5377 business cards, white, 10 a sheet</source>
        <translation>Avery 5377 भिजिटिङ कार्ड, सेतो, प्रति पाना 10</translation>
    </message>
    <message>
        <source>Avery 28371 business cards, clean edge, 10 a sheet</source>
        <translation>Avery 28371 भिजिटिङ कार्ड, सफा किनारा, प्रति पाना 10</translation>
    </message>
    <message>
        <source>Avery 5371 business cards, tall, 10 a sheet</source>
        <translation>Avery 5371 भिजिटिङ कार्ड, ठाडो, प्रति पाना 10</translation>
    </message>
    <message>
        <source>Avery L7414 business cards, 90 x 52 mm, 10 a sheet</source>
        <translation>Avery L7414 भिजिटिङ कार्ड, 90 x 52 मिमि, प्रति पाना 10</translation>
    </message>
    <message>
        <source>Avery J8414 business cards, 87 x 51 mm, 10 a sheet</source>
        <translation>Avery J8414 भिजिटिङ कार्ड, 87 x 51 मिमि, प्रति पाना 10</translation>
    </message>
    <message>
        <source>A4 business cards, 85 x 55 mm, 10 a sheet</source>
        <translation>A4 भिजिटिङ कार्ड, 85 x 55 मिमि, प्रति पाना 10</translation>
    </message>
    <message>
        <source>A4 business cards, 85 x 55 mm, 8 a sheet, gutters of 10 mm</source>
        <translation>A4 भिजिटिङ कार्ड, 85 x 55 मिमि, प्रति पाना 8, 10 मिमिको अन्तर</translation>
    </message>
    <message>
        <source>Letter business cards, 3.5 x 2 in, 8 a sheet, gutters of 0.5 in</source>
        <translation>Letter भिजिटिङ कार्ड, 3.5 x 2 इन्च, प्रति पाना 8, 0.5 इन्चको अन्तर</translation>
    </message>
    <message>
        <source>Letter tall cards, 2 x 3.5 in, 12 a sheet</source>
        <translation>Letter ठाडा कार्ड, 2 x 3.5 इन्च, प्रति पाना 12</translation>
    </message>
    <message>
        <source>A4 tall cards, 2 x 3.5 in, 12 a sheet</source>
        <translation>A4 ठाडा कार्ड, 2 x 3.5 इन्च, प्रति पाना 12</translation>
    </message>
</context>
<context>
    <name>ChosenPrinter</name>
    <message>
        <source>The printer %1 is not known to the print server</source>
        <translation>प्रिन्ट सर्भरले प्रिन्टर %1 लाई चिन्दैन</translation>
    </message>
</context>
<context>
    <name>ClientAmuletsModel</name>
    <message>
        <source>Saved to %1</source>
        <translation>%1 मा सुरक्षित गरियो</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>%1 मा प्रिन्ट गरियो</translation>
    </message>
    <message>
        <source>When</source>
        <translation>कहिले</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>How</source>
        <translation>कसरी</translation>
    </message>
</context>
<context>
    <name>ClientBook</name>
    <message>
        <source>Cannot open the client book %1: %2</source>
        <translation>ग्राहक पुस्तिका %1 खोल्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>its journal cannot be set up (%1)</source>
        <translation>यसको जर्नल तयार गर्न सकिँदैन (%1)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>फोल्डर %1 बनाउन सकिँदैन</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>फोल्डर पढ्न-मात्र हो</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>यो फाइल होइन</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>यसलाई पढ्न सकिँदैन</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>फाइल पढ्न-मात्र हो</translation>
    </message>
    <message>
        <source>it is not an Amuletta client book (%1)</source>
        <translation>यो Amuletta ग्राहक पुस्तिका होइन (%1)</translation>
    </message>
    <message>
        <source>it is not an Amuletta client book</source>
        <translation>यो Amuletta ग्राहक पुस्तिका होइन</translation>
    </message>
    <message>
        <source>it was made by a newer version of Amuletta</source>
        <translation>यो Amuletta को नयाँ संस्करणले बनाएको हो</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>यो बिग्रिएको छ (%1)</translation>
    </message>
    <message>
        <source>Cannot write to the client book %1: %2</source>
        <translation>ग्राहक पुस्तिका %1 मा लेख्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>उपकरणमा ठाउँ बाँकी छैन</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>डिस्कले त्रुटि जनायो</translation>
    </message>
    <message>
        <source>The client book %1 cannot be written: %2</source>
        <translation>ग्राहक पुस्तिका %1 लेख्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>Cannot read the client book %1: %2</source>
        <translation>ग्राहक पुस्तिका %1 पढ्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>The details of %1 were changed elsewhere after they were opened.</source>
        <translation>%1 को विवरण खोलिएपछि अर्को ठाउँमा परिवर्तन गरियो।</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>जन्म मिति</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>जोडीदार</translation>
    </message>
    <message>
        <source>Amulets</source>
        <translation>ताबिजहरू</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>पछिल्लो</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>फलो-अप</translation>
    </message>
</context>
<context>
    <name>ClientPage</name>
    <message>
        <source>Follow &amp;up on</source>
        <translation>यो दिन फलो-अप गर्नुहोस् (&amp;U)</translation>
    </message>
    <message>
        <source>Follow-up date</source>
        <translation>फलो-अपको मिति</translation>
    </message>
    <message>
        <source>P&amp;hone:</source>
        <translation>फोन (&amp;H):</translation>
    </message>
    <message>
        <source>E-&amp;mail:</source>
        <translation>इमेल (&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>टिप्पणीहरू (&amp;N):</translation>
    </message>
    <message>
        <source>Amulets of the client</source>
        <translation>ग्राहकका ताबिजहरू</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>खोल्नुहोस् (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Print cards...</source>
        <translation>कार्डहरू प्रिन्ट गर्नुहोस् (&amp;P)...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>PDF को रूपमा सुरक्षित गर्नुहोस् (&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>मेटाउनुहोस् (&amp;D)</translation>
    </message>
    <message>
        <source>E-mail to &amp;client...</source>
        <translation>ग्राहकलाई इमेल गर्नुहोस् (&amp;C)...</translation>
    </message>
    <message>
        <source>%1, born %2, and %3, born %4</source>
        <translation>%1, जन्म %2, र %3, जन्म %4</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, जन्म %2</translation>
    </message>
    <message>
        <source>Cannot make a folder for the e-mail&apos;s attachment: %1</source>
        <translation>इमेलको संलग्नकका लागि फोल्डर बनाउन सकिएन: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 र %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%2 का लागि %1</translation>
    </message>
    <message>
        <source>E-mail needs xdg-email (package xdg-utils) and a mail program set as the desktop&apos;s default.</source>
        <translation>इमेलका लागि xdg-email (प्याकेज xdg-utils) र डेस्कटपको पूर्वनिर्धारितको रूपमा सेट गरिएको मेल प्रोग्राम चाहिन्छ।</translation>
    </message>
    <message>
        <source>xdg-email could not open a new message (exit code %1).</source>
        <translation>xdg-email ले नयाँ सन्देश खोल्न सकेन (निकास कोड %1)।</translation>
    </message>
    <message>
        <source>Sent %1 by e-mail on %2.</source>
        <translation>%1 %2 मा इमेलबाट पठाइयो।</translation>
    </message>
    <message>
        <source>This client&apos;s details were changed at another desk after you opened them.</source>
        <translation>तपाईंले खोलेपछि यो ग्राहकको विवरण अर्को डेस्कमा बदलियो।</translation>
    </message>
    <message>
        <source>Keep the other desk&apos;s version, or overwrite it with yours?</source>
        <translation>अर्को डेस्कको संस्करण राख्ने, कि त्यसलाई आफ्नो संस्करणले बदल्ने?</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>फोन: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>इमेल: %1</translation>
    </message>
    <message>
        <source>Follow up on %1</source>
        <translation>%1 मा फलो-अप</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>टिप्पणीहरू:</translation>
    </message>
    <message>
        <source>&amp;Keep the other desk&apos;s version</source>
        <translation>अर्को डेस्कको संस्करण राख्नुहोस् (&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Overwrite with yours</source>
        <translation>आफ्नो संस्करणले बदल्नुहोस् (&amp;O)</translation>
    </message>
</context>
<context>
    <name>ClientSearch</name>
    <message numerus="yes">
        <source>The server did not answer within %n seconds.</source>
        <translation>
            <numerusform>सर्भरले %n सेकेन्डभित्र जवाफ दिएन।</numerusform>
            <numerusform>सर्भरले %n सेकेन्डभित्र जवाफ दिएन।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientsWindow</name>
    <message>
        <source>The square of this entry could not be made again from its inputs: the window shows what they make now</source>
        <translation>यो प्रविष्टिको वर्ग यसका इनपुटबाट फेरि बनाउन सकिएन: विन्डोले तिनीहरूबाट अहिले जे बन्छ त्यही देखाउँछ</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>ग्राहकहरू</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>खोज्नुहोस् (&amp;S):</translation>
    </message>
    <message>
        <source>Name, partner, notes, phone, e-mail or date</source>
        <translation>नाम, जोडीदार, टिप्पणीहरू, फोन, इमेल वा मिति</translation>
    </message>
    <message>
        <source>Damage in the client book</source>
        <translation>ग्राहक पुस्तिकामा क्षति</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>मेटाउनुहोस् (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>निर्यात गर्नुहोस् (&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>आयात गर्नुहोस् (&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Back up client book...</source>
        <translation>ग्राहक पुस्तिकाको ब्याकअप लिनुहोस् (&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore client book...</source>
        <translation>ग्राहक पुस्तिका पुनर्स्थापना गर्नुहोस् (&amp;R)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बन्द गर्नुहोस्</translation>
    </message>
    <message>
        <source>&amp;Print cards...</source>
        <translation>कार्डहरू प्रिन्ट गर्नुहोस् (&amp;P)...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>PDF को रूपमा सुरक्षित गर्नुहोस् (&amp;F)...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems</source>
        <translation>
            <numerusform>र अरू %n समस्या</numerusform>
            <numerusform>र अरू %n समस्याहरू</numerusform>
        </translation>
    </message>
    <message>
        <source>The client book %1 is damaged. The clients it can still read are listed; a backup brings back the rest.
%2</source>
        <translation>ग्राहक पुस्तिका %1 बिग्रिएको छ। अझै पढ्न सकिने ग्राहकहरू सूचीमा छन्; बाँकी ब्याकअपबाट फर्किन्छन्।
%2</translation>
    </message>
    <message>
        <source>No clients match &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; सँग कुनै ग्राहक मेल खाँदैन।</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n clients from the client book for good?</source>
        <translation>
            <numerusform>ग्राहक पुस्तिकाबाट %n ग्राहक सधैँका लागि मेटाउने?</numerusform>
            <numerusform>ग्राहक पुस्तिकाबाट %n ग्राहकहरू सधैँका लागि मेटाउने?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Their %n amulets go with them.</source>
        <translation>
            <numerusform>तिनको %n ताबिज पनि साथै मेटिनेछ।</numerusform>
            <numerusform>तिनका %n ताबिजहरू पनि साथै मेटिनेछन्।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 र %2</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> र अरू %n</numerusform>
            <numerusform> र अरू %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries of %1 from the client book for good?</source>
        <translation>
            <numerusform>ग्राहक पुस्तिकाबाट %1 को %n प्रविष्टि सधैँका लागि मेटाउने?</numerusform>
            <numerusform>ग्राहक पुस्तिकाबाट %1 का %n प्रविष्टिहरू सधैँका लागि मेटाउने?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export clients</source>
        <translation>ग्राहकहरू निर्यात गर्नुहोस्</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV फाइलहरू (*.csv)</translation>
    </message>
    <message>
        <source>Import clients</source>
        <translation>ग्राहकहरू आयात गर्नुहोस्</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV फाइलहरू (*.csv);;सबै फाइलहरू (*)</translation>
    </message>
    <message>
        <source>The import&apos;s report cannot be written: %1</source>
        <translation>आयातको प्रतिवेदन लेख्न सकिँदैन: %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 पढ्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>Importing clients...</source>
        <translation>ग्राहकहरू आयात गरिँदै छ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द गर्नुहोस्</translation>
    </message>
    <message>
        <source>Importing clients... Rows read: %1</source>
        <translation>ग्राहकहरू आयात गरिँदै छ... पढिएका पङ्क्तिहरू: %1</translation>
    </message>
    <message>
        <source>%1 more refused rows are in the full report.</source>
        <translation>अस्वीकार गरिएका थप %1 पङ्क्तिहरू पूरा प्रतिवेदनमा छन्।</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>प्रतिवेदन सुरक्षित गर्नुहोस्...</translation>
    </message>
    <message>
        <source>Save import report</source>
        <translation>आयात प्रतिवेदन सुरक्षित गर्नुहोस्</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>आयात प्रतिवेदन</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>पाठ फाइलहरू (*.txt)</translation>
    </message>
    <message>
        <source>Client amulets</source>
        <translation>ग्राहकहरूका ताबिजहरू</translation>
    </message>
    <message>
        <source>Making the cards...</source>
        <translation>कार्डहरू बनाइँदै छ...</translation>
    </message>
    <message>
        <source>Back up client book</source>
        <translation>ग्राहक पुस्तिकाको ब्याकअप लिनुहोस्</translation>
    </message>
    <message>
        <source>Amuletta client book %1</source>
        <translation>Amuletta ग्राहक पुस्तिका %1</translation>
    </message>
    <message>
        <source>Client books (*.sqlite)</source>
        <translation>ग्राहक पुस्तिकाहरू (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore client book</source>
        <translation>ग्राहक पुस्तिका पुनर्स्थापना गर्नुहोस्</translation>
    </message>
    <message>
        <source>Client books (*.sqlite);;All files (*)</source>
        <translation>ग्राहक पुस्तिकाहरू (*.sqlite);;सबै फाइलहरू (*)</translation>
    </message>
    <message>
        <source>Replace the client book with %1? The current book is kept in %2.</source>
        <translation>ग्राहक पुस्तिकालाई %1 ले बदल्ने? हालको पुस्तिका %2 मा राखिनेछ।</translation>
    </message>
    <message>
        <source>The client book was restored from %1. The book it replaced is kept as %2.</source>
        <translation>ग्राहक पुस्तिका %1 बाट पुनर्स्थापना गरियो। बदलिएको पुस्तिका %2 को रूपमा राखिएको छ।</translation>
    </message>
    <message>
        <source>Amulets waiting for the server</source>
        <translation>सर्भरको पर्खाइमा रहेका ताबिजहरू</translation>
    </message>
    <message>
        <source>&amp;Copy this computer&apos;s book to the server...</source>
        <translation>यो कम्प्युटरको पुस्तिका सर्भरमा कपी गर्नुहोस् (&amp;C)...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for the server: %n amulets kept on this computer until it answers.</source>
        <translation>
            <numerusform>सर्भरको पर्खाइ: सर्भरले जवाफ नदिएसम्म %n ताबिज यो कम्प्युटरमा राखिएको छ।</numerusform>
            <numerusform>सर्भरको पर्खाइ: सर्भरले जवाफ नदिएसम्म %n ताबिजहरू यो कम्प्युटरमा राखिएका छन्।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, made %3</source>
        <translation>%1: %2, %3 मा बनाइएको</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>र अरू %n</numerusform>
            <numerusform>र अरू %n</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no client book on this computer to copy (%1).</source>
        <translation>यो कम्प्युटरमा कपी गर्न कुनै ग्राहक पुस्तिका छैन (%1)।</translation>
    </message>
    <message>
        <source>Copy every amulet of the client book on this computer (%1) to the server&apos;s book %2? Amulets the server holds already are not copied again.</source>
        <translation>यो कम्प्युटरको ग्राहक पुस्तिका (%1) का हरेक ताबिज सर्भरको पुस्तिका %2 मा कपी गर्ने? सर्भरमा पहिल्यै भएका ताबिजहरू फेरि कपी हुँदैनन्।</translation>
    </message>
    <message>
        <source>Copying amulets to the server...</source>
        <translation>ताबिजहरू सर्भरमा कपी हुँदै छन्...</translation>
    </message>
    <message>
        <source>Copying amulets to the server... %1 read</source>
        <translation>ताबिजहरू सर्भरमा कपी हुँदै छन्... %1 पढिए</translation>
    </message>
    <message>
        <source>%1 amulets copied, %2 already on the server.</source>
        <translation>%1 ताबिज कपी भए, %2 पहिल्यै सर्भरमा छन्।</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 / %2 rows</source>
        <translation>%1 / %2 पङ्क्तिहरू</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 पङ्क्तिहरू</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>पङ्क्ति %1: %2</translation>
    </message>
    <message>
        <source>The amulets went out, but they were not kept in the client book. %1</source>
        <translation>ताबिजहरू तयार भए, तर तिनलाई ग्राहक पुस्तिकामा राखिएन। %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 पढ्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: it is not a folder.</source>
        <translation>%1 मा लेख्न सकिँदैन: यो फोल्डर होइन।</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>फोल्डर %1 बनाउन सकिँदैन: %2।</translation>
    </message>
    <message>
        <source>The CSV input has no rows.</source>
        <translation>CSV इनपुटमा कुनै पङ्क्ति छैन।</translation>
    </message>
    <message>
        <source> sideways</source>
        <translation> तेर्सो</translation>
    </message>
    <message>
        <source>; %1; %2 x %3 mm; %4 x %5</source>
        <translation>; %1; %2 x %3 मिमि; %4 x %5</translation>
    </message>
    <message>
        <source>; the printer&apos;s paper</source>
        <translation>; प्रिन्टरको कागज</translation>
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
        <translation>यन्त्र ताबिजहरू बनाउँछ: एउटा नाम र जन्म मितिबाट, वा दुईवटाबाट, चार-गुणा-चारका जादुई वर्गहरू।
विकल्पहरूबिना यसले आफ्नो विन्डो खोल्छ। --pdf वा --print सँग यसले विन्डोबिना ताबिजहरू बनाउँछ:
  Amuletta --pdf Anna.pdf --name Anna --date 12/5/1975
  Amuletta --print --name Anna --date 12/5/1975 --partner Ben --partner-date 1/1/1980
  Amuletta --batch clients.csv --pdf cards.pdf --cards-per-page fit
  Amuletta --batch - --pdf-dir amulets &lt; clients.csv
CSV फाइलको पहिलो पङ्क्तिले यसका स्तम्भहरूको नाम दिन्छ: name र date (D/M/Y) आवश्यक छन्; partner, partner_date, box4 र title ऐच्छिक छन्।
निकास स्थिति: 0 सम्पन्न, 1 गलत विकल्प, 2 कुनै इनपुट अस्वीकृत, 3 कुनै फाइल वा प्रिन्टर असफल।
Qt का मानक विकल्पहरू, जस्तै -platform र -style, पनि स्वीकार गरिन्छन्।</translation>
    </message>
    <message>
        <source>Write the amulet as a PDF file.</source>
        <translation>ताबिजलाई PDF फाइलको रूपमा लेख्नुहोस्।</translation>
    </message>
    <message>
        <source>Print the amulet on the default printer.</source>
        <translation>ताबिजलाई पूर्वनिर्धारित प्रिन्टरमा प्रिन्ट गर्नुहोस्।</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>व्यक्तिको नाम।</translation>
    </message>
    <message>
        <source>The person&apos;s birth date.</source>
        <translation>व्यक्तिको जन्म मिति।</translation>
    </message>
    <message>
        <source>The partner&apos;s name (a composite amulet).</source>
        <translation>जोडीदारको नाम (संयुक्त ताबिज)।</translation>
    </message>
    <message>
        <source>The partner&apos;s birth date.</source>
        <translation>जोडीदारको जन्म मिति।</translation>
    </message>
    <message>
        <source>A number of your own for box 4.</source>
        <translation>कोठा 4 का लागि तपाईंको आफ्नै सङ्ख्या।</translation>
    </message>
    <message>
        <source>The title printed on the card.</source>
        <translation>कार्डमा प्रिन्ट हुने शीर्षक।</translation>
    </message>
    <message>
        <source>Make one amulet per row of a CSV file (- for standard input).</source>
        <translation>CSV फाइलको प्रत्येक पङ्क्तिबाट एउटा ताबिज बनाउनुहोस् (मानक इनपुटका लागि -)।</translation>
    </message>
    <message>
        <source>With --batch: write one PDF file per row into this folder.</source>
        <translation>--batch सँग: प्रत्येक पङ्क्तिका लागि एउटा PDF फाइल यो फोल्डरमा लेख्नुहोस्।</translation>
    </message>
    <message>
        <source>With --batch: one card per page (1, the default) or as many as fit, with cut marks (the stocks one and fit).</source>
        <translation>--batch सँग: प्रति पृष्ठ एउटा कार्ड (1, पूर्वनिर्धारित) वा जति अटाउँछन्, काट्ने चिन्हसहित (कार्ड पाना one र fit)।</translation>
    </message>
    <message>
        <source>The card stock the cards are printed on (see --list-stocks).</source>
        <translation>कार्डहरू प्रिन्ट हुने कार्ड पाना (हेर्नुहोस् --list-stocks)।</translation>
    </message>
    <message>
        <source>The card: the square over its captions (sheet, the default) or beside them (wallet).</source>
        <translation>कार्ड: वर्ग आफ्ना शीर्षकहरूमाथि (sheet, पूर्वनिर्धारित) वा तिनको छेउमा (wallet)।</translation>
    </message>
    <message>
        <source>Start at this position of the first sheet (from 1).</source>
        <translation>पहिलो पानाको यो स्थानबाट सुरु गर्नुहोस् (1 बाट)।</translation>
    </message>
    <message>
        <source>Copies of each card (1 to 1000).</source>
        <translation>प्रत्येक कार्डका प्रतिहरू (1 देखि 1000 सम्म)।</translation>
    </message>
    <message>
        <source>Print the practitioner&apos;s details on the back of each sheet, for two-sided printing.</source>
        <translation>दुवैतर्फ प्रिन्टका लागि प्रत्येक पानाको पछाडि साधकको विवरण प्रिन्ट गर्नुहोस्।</translation>
    </message>
    <message>
        <source>List the card stocks and end.</source>
        <translation>कार्ड पानाहरूको सूची देखाउनुहोस् र अन्त्य गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Do not keep the amulets in the client book.</source>
        <translation>ताबिजहरूलाई ग्राहक पुस्तिकामा नराख्नुहोस्।</translation>
    </message>
    <message>
        <source>Write a backup of the client book and end.</source>
        <translation>ग्राहक पुस्तिकाको ब्याकअप लेख्नुहोस् र अन्त्य गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>अनपेक्षित आर्गुमेन्ट &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>--backup goes alone.</source>
        <translation>--backup एक्लै दिइन्छ।</translation>
    </message>
    <message>
        <source>--backup needs a file name.</source>
        <translation>--backup लाई फाइल नाम चाहिन्छ।</translation>
    </message>
    <message>
        <source>Say where the amulets go: --pdf FILE, --print or, with --batch, --pdf-dir DIR.</source>
        <translation>ताबिजहरू कहाँ जाने भन्नुहोस्: --pdf FILE, --print वा, --batch सँग, --pdf-dir DIR।</translation>
    </message>
    <message>
        <source>Give only one of --pdf, --print and --pdf-dir.</source>
        <translation>--pdf, --print र --pdf-dir मध्ये एउटा मात्र दिनुहोस्।</translation>
    </message>
    <message>
        <source>--pdf needs a file name.</source>
        <translation>--pdf लाई फाइल नाम चाहिन्छ।</translation>
    </message>
    <message>
        <source>--pdf-dir needs a folder.</source>
        <translation>--pdf-dir लाई फोल्डर चाहिन्छ।</translation>
    </message>
    <message>
        <source>--batch needs a CSV file, or - for standard input.</source>
        <translation>--batch लाई CSV फाइल चाहिन्छ, वा मानक इनपुटका लागि -।</translation>
    </message>
    <message>
        <source>--batch takes the amulets from its CSV file: --name, --date, --partner, --partner-date, --box4 and --title do not go with it.</source>
        <translation>--batch ले ताबिजहरू आफ्नो CSV फाइलबाट लिन्छ: --name, --date, --partner, --partner-date, --box4 र --title यससँग चल्दैनन्।</translation>
    </message>
    <message>
        <source>--pdf-dir goes with --batch; for one amulet give --pdf FILE.</source>
        <translation>--pdf-dir, --batch सँग चल्छ; एउटा ताबिजका लागि --pdf FILE दिनुहोस्।</translation>
    </message>
    <message>
        <source>--cards-per-page goes with --batch.</source>
        <translation>--cards-per-page, --batch सँग चल्छ।</translation>
    </message>
    <message>
        <source>--date is needed.</source>
        <translation>--date चाहिन्छ।</translation>
    </message>
    <message>
        <source>--cards-per-page takes fit or 1.</source>
        <translation>--cards-per-page ले fit वा 1 लिन्छ।</translation>
    </message>
    <message>
        <source>--pdf-dir makes one card per file; --cards-per-page does not go with it.</source>
        <translation>--pdf-dir ले प्रत्येक फाइलमा एउटा कार्ड बनाउँछ; --cards-per-page यससँग चल्दैन।</translation>
    </message>
    <message>
        <source>Give only one of --cards-per-page and --stock.</source>
        <translation>--cards-per-page र --stock मध्ये एउटा मात्र दिनुहोस्।</translation>
    </message>
    <message>
        <source>--pdf-dir makes one amulet per file; --stock, --layout, --start, --copies and --back do not go with it.</source>
        <translation>--pdf-dir ले प्रत्येक फाइलमा एउटा ताबिज बनाउँछ; --stock, --layout, --start, --copies र --back यससँग चल्दैनन्।</translation>
    </message>
    <message>
        <source>There is no card stock &apos;%1&apos;; --list-stocks lists them.</source>
        <translation>&apos;%1&apos; नामको कुनै कार्ड पाना छैन; --list-stocks ले तिनको सूची दिन्छ।</translation>
    </message>
    <message>
        <source>--layout takes sheet or wallet.</source>
        <translation>--layout ले sheet वा wallet लिन्छ।</translation>
    </message>
    <message>
        <source>--start takes a position from 1 to %1 on this stock.</source>
        <translation>--start ले यो कार्ड पानामा 1 देखि %1 सम्मको स्थान लिन्छ।</translation>
    </message>
    <message>
        <source>--copies takes a number from 1 to 1000.</source>
        <translation>--copies ले 1 देखि 1000 सम्मको सङ्ख्या लिन्छ।</translation>
    </message>
    <message>
        <source>The amulets are kept in the client book Preferences chose, or in the one --book names for this run:
  Amuletta --book postgresql://desk@books.example.org/clients --pdf Anna.pdf --name Anna --date 12/5/1975
A server book&apos;s password is read from the environment variable AMULETTA_BOOK_PASSWORD, else from the desktop&apos;s keyring; it is never given on the command line.</source>
        <translation>ताबिजहरू प्राथमिकताहरूमा छानिएको ग्राहक पुस्तिकामा राखिन्छन्, वा यस पटकका लागि --book ले नाम दिएकोमा:
  Amuletta --book postgresql://desk@books.example.org/clients --pdf Anna.pdf --name Anna --date 12/5/1975
सर्भरमा रहेको पुस्तिकाको पासवर्ड AMULETTA_BOOK_PASSWORD वातावरण चरबाट, नभए डेस्कटपको किरिङबाट पढिन्छ; यसलाई कमान्ड लाइनमा कहिल्यै दिइँदैन।</translation>
    </message>
    <message>
        <source>The client book of this run: an SQLite file, or a server as postgresql://user@host[:port]/database.</source>
        <translation>यस पटकको ग्राहक पुस्तिका: एउटा SQLite फाइल, वा postgresql://user@host[:port]/database रूपमा एउटा सर्भर।</translation>
    </message>
    <message>
        <source>--book cannot use &apos;%1&apos;: %2.</source>
        <translation>--book ले &apos;%1&apos; प्रयोग गर्न सक्दैन: %2।</translation>
    </message>
    <message>
        <source>Give only one of --book and --no-book.</source>
        <translation>--book र --no-book मध्ये एउटा मात्र दिनुहोस्।</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The input cannot be read: %1</source>
        <translation>इनपुट पढ्न सकिँदैन: %1</translation>
    </message>
    <message>
        <source>The row has more than %1 fields.</source>
        <translation>पङ्क्तिमा %1 भन्दा बढी फिल्ड छन्।</translation>
    </message>
    <message>
        <source>The text is not valid UTF-8.</source>
        <translation>पाठ मान्य UTF-8 होइन।</translation>
    </message>
    <message>
        <source>A quoted field is not closed before the end of the input.</source>
        <translation>उद्धरण चिन्हभित्रको एउटा फिल्ड इनपुटको अन्त्यअघि बन्द भएन।</translation>
    </message>
    <message>
        <source>The row contains a NUL byte.</source>
        <translation>पङ्क्तिमा एउटा NUL बाइट छ।</translation>
    </message>
    <message>
        <source>The row is longer than %1 bytes.</source>
        <translation>पङ्क्ति %1 बाइटभन्दा लामो छ।</translation>
    </message>
    <message>
        <source>A closing quote is followed by text before the next comma.</source>
        <translation>बन्द गर्ने उद्धरण चिन्हपछि अर्को अल्पविरामअघि पाठ छ।</translation>
    </message>
</context>
<context>
    <name>DefaultPrinter</name>
    <message>
        <source>The print server stopped while the job was sent</source>
        <translation>काम पठाइँदै गर्दा प्रिन्ट सर्भर रोकियो</translation>
    </message>
    <message>
        <source>The print server is not running</source>
        <translation>प्रिन्ट सर्भर चलिरहेको छैन</translation>
    </message>
    <message>
        <source>The print server does not answer</source>
        <translation>प्रिन्ट सर्भरले जवाफ दिँदैन</translation>
    </message>
    <message>
        <source>The printer refused the print job: %1</source>
        <translation>प्रिन्टरले प्रिन्ट काम अस्वीकार गर्यो: %1</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Unknown error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 लेख्न सकिँदैन: %2</translation>
    </message>
</context>
<context>
    <name>FreeFileName</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 लेख्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>No free file name for %1 in %2</source>
        <translation>%2 मा %1 का लागि कुनै खाली फाइल नाम छैन</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Unexpected error</source>
        <translation>अनपेक्षित त्रुटि</translation>
    </message>
</context>
<context>
    <name>HowItWorksWindow</name>
    <message>
        <source>Row</source>
        <translation>पङ्क्ति</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>स्तम्भ</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>विकर्ण</translation>
    </message>
    <message>
        <source>Corner quarter</source>
        <translation>कुनाको चौथाइ</translation>
    </message>
    <message>
        <source>Centre block</source>
        <translation>बीचको खण्ड</translation>
    </message>
    <message>
        <source>The four corners</source>
        <translation>चारवटै कुना</translation>
    </message>
    <message>
        <source>Broken diagonal</source>
        <translation>टुटेको विकर्ण</translation>
    </message>
    <message>
        <source>Edge block</source>
        <translation>किनाराको खण्ड</translation>
    </message>
    <message>
        <source>Wrapped block</source>
        <translation>किनाराबाट घुमेको खण्ड</translation>
    </message>
    <message>
        <source>Spaced block</source>
        <translation>दूरी भएको खण्ड</translation>
    </message>
    <message>
        <source>Split pairs</source>
        <translation>छुट्टिएका जोडीहरू</translation>
    </message>
    <message>
        <source>Half columns</source>
        <translation>आधा स्तम्भहरू</translation>
    </message>
    <message>
        <source>Scattered group</source>
        <translation>छरिएको समूह</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>boxes %1, %2, %3 and %4</source>
        <translation>कोठाहरू %1, %2, %3 र %4</translation>
    </message>
    <message>
        <source>The day %1, the month %2, the year %3 and the century %4, written one after the other, give %5.</source>
        <translation>दिन %1, महिना %2, वर्ष %3 र शताब्दी %4 एकपछि अर्को लेख्दा %5 बन्छ।</translation>
    </message>
    <message>
        <source>Its digits add up to %1.</source>
        <translation>यसका अङ्कहरूको योगफल %1 हो।</translation>
    </message>
    <message>
        <source>Read as one number it is %1.</source>
        <translation>एउटै सङ्ख्याको रूपमा पढ्दा यो %1 हो।</translation>
    </message>
    <message>
        <source>Taking away 9 while the number is above 9: %1.</source>
        <translation>सङ्ख्या 9 भन्दा ठूलो रहुन्जेल 9 घटाउँदा: %1।</translation>
    </message>
    <message>
        <source>Taking away 9 while the number is above 9 leaves %1.</source>
        <translation>सङ्ख्या 9 भन्दा ठूलो रहुन्जेल 9 घटाउँदा %1 बाँकी रहन्छ।</translation>
    </message>
    <message>
        <source>The date root is %1.</source>
        <translation>मिति मूलाङ्क %1 हो।</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>यो कसरी काम गर्छ</translation>
    </message>
    <message>
        <source>How the square is made</source>
        <translation>वर्ग कसरी बनाइन्छ</translation>
    </message>
    <message>
        <source>Groups of four boxes</source>
        <translation>चार कोठाका समूहहरू</translation>
    </message>
    <message>
        <source>There is no square yet. Type a name and a birth date and press Calculate; this window then shows how the square is made.</source>
        <translation>अहिलेसम्म कुनै वर्ग छैन। एउटा नाम र जन्म मिति लेख्नुहोस् र गणना गर्नुहोस् थिच्नुहोस्; त्यसपछि यो विन्डोले वर्ग कसरी बनाइन्छ भनेर देखाउनेछ।</translation>
    </message>
    <message>
        <source>The square on show is out of date: the name, a date, the mode or the title changed after it was made. Press Calculate to make it again. Until then only its groups are shown.</source>
        <translation>देखाइएको वर्ग पुरानो भइसकेको छ: यो बनाइएपछि नाम, कुनै मिति, मोड वा शीर्षक बदलियो। यसलाई फेरि बनाउन गणना गर्नुहोस् थिच्नुहोस्। त्यतिन्जेल यसका समूहहरू मात्र देखाइन्छन्।</translation>
    </message>
    <message>
        <source>The square on show, made from the name and dates as they read now.</source>
        <translation>देखाइएको वर्ग, जुन नाम र मितिहरूको हालको रूपबाट बनेको हो।</translation>
    </message>
    <message>
        <source>Date root</source>
        <translation>मिति मूलाङ्क</translation>
    </message>
    <message>
        <source>Base row: boxes 1 to 4</source>
        <translation>आधार पङ्क्ति: कोठा 1 देखि 4</translation>
    </message>
    <message>
        <source>Box 1 is the month (%1), box 2 the day (%2), box 3 the year in its century (%3).</source>
        <translation>कोठा 1 महिना (%1) हो, कोठा 2 दिन (%2), कोठा 3 शताब्दीभित्रको वर्ष (%3)।</translation>
    </message>
    <message>
        <source>Box 4 is the date root (%1).</source>
        <translation>कोठा 4 मिति मूलाङ्क (%1) हो।</translation>
    </message>
    <message>
        <source>Box 4 holds %1, a number of your own put in with Insert, in place of the date root %2.</source>
        <translation>कोठा 4 मा %1 छ, तपाईंको आफ्नै सङ्ख्या, जुन हाल्नुहोस् थिचेर मिति मूलाङ्क %2 को ठाउँमा हालिएको हो।</translation>
    </message>
    <message>
        <source>Date root of %1</source>
        <translation>%1 को मिति मूलाङ्क</translation>
    </message>
    <message>
        <source>Each box is the sum of both people&apos;s values: box 1 the months, %1 + %2 = %3; box 2 the days, %4 + %5 = %6; box 3 the years, %7 + %8 = %9.</source>
        <translation>प्रत्येक कोठा दुवै व्यक्तिका मानहरूको योगफल हो: कोठा 1 महिनाहरूको, %1 + %2 = %3; कोठा 2 दिनहरूको, %4 + %5 = %6; कोठा 3 वर्षहरूको, %7 + %8 = %9।</translation>
    </message>
    <message>
        <source>Box 4 is the sum of the date roots, %1 + %2 = %3, not reduced again.</source>
        <translation>कोठा 4 मिति मूलाङ्कहरूको योगफल हो, %1 + %2 = %3, जसलाई फेरि सानो पारिँदैन।</translation>
    </message>
    <message>
        <source>Box 4 holds %1, a number of your own put in with Insert, in place of the sum of the date roots %2.</source>
        <translation>कोठा 4 मा %1 छ, तपाईंको आफ्नै सङ्ख्या, जुन हाल्नुहोस् थिचेर मिति मूलाङ्कहरूको योगफल %2 को ठाउँमा हालिएको हो।</translation>
    </message>
    <message>
        <source>Boxes 5 to 16: offset step %1</source>
        <translation>कोठा 5 देखि 16: अन्तर-चरण %1</translation>
    </message>
    <message>
        <source>Each box is a box of the base row plus or minus a multiple of the offset step: 1 for one person, 2 for two, and 1 again after Insert.</source>
        <translation>प्रत्येक कोठा आधार पङ्क्तिको कुनै कोठामा अन्तर-चरणको कुनै गुणज जोडेर वा घटाएर बन्छ: एक व्यक्तिका लागि 1, दुईका लागि 2, र हाल्नुहोस् थिचेपछि फेरि 1।</translation>
    </message>
    <message>
        <source>Box %1 = box %2 %3 = %4</source>
        <translation>कोठा %1 = कोठा %2 %3 = %4</translation>
    </message>
    <message>
        <source>Boxes 5 to 16 do not follow from boxes 1 to 4 with either offset step.</source>
        <translation>कोठा 5 देखि 16 कुनै पनि अन्तर-चरणले कोठा 1 देखि 4 बाट निस्कँदैनन्।</translation>
    </message>
    <message>
        <source>Magic sum and &quot;Added&quot;</source>
        <translation>जादुई योगफल र &quot;जोड&quot;</translation>
    </message>
    <message>
        <source>Boxes 1 to 4 add up to %1 = %2, the magic sum.</source>
        <translation>कोठा 1 देखि 4 को योगफल %1 = %2 हो, यही जादुई योगफल हो।</translation>
    </message>
    <message>
        <source>&quot;Added&quot; is the magic sum with 9 taken away while it is above 9: %1.</source>
        <translation>&quot;जोड&quot; जादुई योगफल हो, जसबाट 9 भन्दा ठूलो रहुन्जेल 9 घटाइन्छ: %1।</translation>
    </message>
    <message numerus="yes">
        <source>These numbers stand in more than one box: %1.</source>
        <translation>
            <numerusform>यो सङ्ख्या एकभन्दा बढी कोठामा छ: %1।</numerusform>
            <numerusform>यी सङ्ख्याहरू एकभन्दा बढी कोठामा छन्: %1।</numerusform>
        </translation>
    </message>
    <message>
        <source>box %1 (%2)</source>
        <translation>कोठा %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>These boxes hold a negative number: %1.</source>
        <translation>
            <numerusform>यो कोठामा ऋणात्मक सङ्ख्या छ: %1।</numerusform>
            <numerusform>यी कोठाहरूमा ऋणात्मक सङ्ख्याहरू छन्: %1।</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>टिप्पणीहरू</translation>
    </message>
    <message>
        <source>All %1 groups of four boxes below add up to the magic sum %2. Select one to mark its boxes on the square.</source>
        <translation>तलका चार कोठाका सबै %1 समूहहरूको योगफल जादुई योगफल %2 हो। वर्गमा कुनै समूहका कोठाहरूमा चिन्ह लगाउन त्यसलाई छान्नुहोस्।</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 groups of four boxes below add up to the magic sum %2; the others are marked. Select one to mark its boxes on the square.</source>
        <translation>
            <numerusform>तलका चार कोठाका %1 समूहहरूमध्ये %n को योगफल जादुई योगफल %2 हो; बाँकीमा चिन्ह लगाइएको छ। वर्गमा कुनै समूहका कोठाहरूमा चिन्ह लगाउन त्यसलाई छान्नुहोस्।</numerusform>
            <numerusform>तलका चार कोठाका %1 समूहहरूमध्ये %n को योगफल जादुई योगफल %2 हो; बाँकीमा चिन्ह लगाइएको छ। वर्गमा कुनै समूहका कोठाहरूमा चिन्ह लगाउन त्यसलाई छान्नुहोस्।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2: %3 = %4</source>
        <translation>%1: %2: %3 = %4</translation>
    </message>
    <message>
        <source>%1, not the magic sum</source>
        <translation>%1, जादुई योगफल होइन</translation>
    </message>
    <message>
        <source>Select a group to mark its boxes on the square.</source>
        <translation>वर्गमा कुनै समूहका कोठाहरूमा चिन्ह लगाउन त्यसलाई छान्नुहोस्।</translation>
    </message>
    <message>
        <source>Marked on the square: %1, %2.</source>
        <translation>वर्गमा चिन्ह लगाइएका: %1, %2।</translation>
    </message>
</context>
<context>
    <name>InputProblem</name>
    <message>
        <source>Please enter name.</source>
        <translation>कृपया नाम भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter birth day.</source>
        <translation>कृपया जन्मको दिन भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter birth month.</source>
        <translation>कृपया जन्मको महिना भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter birth year.</source>
        <translation>कृपया जन्मको वर्ष भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter a valid birth day.</source>
        <translation>कृपया जन्मको मान्य दिन भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter a valid birth month.</source>
        <translation>कृपया जन्मको मान्य महिना भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter a valid birth year.</source>
        <translation>कृपया जन्मको मान्य वर्ष भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter partners name.</source>
        <translation>कृपया जोडीदारको नाम भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter partners birth day.</source>
        <translation>कृपया जोडीदारको जन्मको दिन भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter partners birth month.</source>
        <translation>कृपया जोडीदारको जन्मको महिना भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter partners birth year.</source>
        <translation>कृपया जोडीदारको जन्मको वर्ष भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth day.</source>
        <translation>कृपया जोडीदारको जन्मको मान्य दिन भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth month.</source>
        <translation>कृपया जोडीदारको जन्मको मान्य महिना भर्नुहोस्।</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth year.</source>
        <translation>कृपया जोडीदारको जन्मको मान्य वर्ष भर्नुहोस्।</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; मान्य पूर्णाङ्क मान होइन</translation>
    </message>
    <message>
        <source>Please enter number, or press cancel.</source>
        <translation>कृपया सङ्ख्या भर्नुहोस्, वा रद्द गर्नुहोस् थिच्नुहोस्।</translation>
    </message>
</context>
<context>
    <name>Libpq</name>
    <message>
        <source>it has no function %1</source>
        <translation>यसमा फंक्सन %1 छैन</translation>
    </message>
    <message>
        <source>Cannot use PostgreSQL&apos;s client library %1: %2</source>
        <translation>PostgreSQL को क्लाइन्ट लाइब्रेरी %1 प्रयोग गर्न सकिँदैन: %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>ठीक छ</translation>
    </message>
</context>
<context>
    <name>PdfPrintTarget</name>
    <message>
        <source>Cannot write %1: the PDF writer did not start</source>
        <translation>%1 लेख्न सकिँदैन: PDF लेखक सुरु भएन</translation>
    </message>
</context>
<context>
    <name>PdfSaveName</name>
    <message>
        <source>Save as PDF</source>
        <translation>PDF को रूपमा सुरक्षित गर्नुहोस्</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फाइलहरू (*.pdf)</translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation>कृपया फाइलका लागि नाम लेख्नुहोस्</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>प्राथमिकताहरू</translation>
    </message>
    <message>
        <source>Telephone, e-mail or address</source>
        <translation>फोन, इमेल वा ठेगाना</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>छान्नुहोस् (&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>हटाउनुहोस् (&amp;R)</translation>
    </message>
    <message>
        <source>https://...</source>
        <translation>https://...</translation>
    </message>
    <message>
        <source>&amp;Show name and contact under single amulets</source>
        <translation>एकल ताबिजहरूमुनि नाम र सम्पर्क देखाउनुहोस् (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>नाम (&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Contact:</source>
        <translation>सम्पर्क (&amp;C):</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>लोगो:</translation>
    </message>
    <message>
        <source>&amp;Link for the QR code:</source>
        <translation>QR कोडका लागि लिङ्क (&amp;L):</translation>
    </message>
    <message>
        <source>Shown on the back of cards:</source>
        <translation>कार्डहरूको पछाडि देखाइन्छ:</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>लोगो छान्नुहोस्</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>चित्रहरू (*.png *.svg)</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>लोगो छैन</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>पढ्न सकिँदैन</translation>
    </message>
    <message>
        <source>Logo %1</source>
        <translation>लोगो %1</translation>
    </message>
    <message>
        <source>0-9</source>
        <translation>0-9</translation>
    </message>
    <message>
        <source>of the language</source>
        <translation>भाषाका अङ्क (०-९)</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>अङ्क:</translation>
    </message>
    <message>
        <source>Client book</source>
        <translation>ग्राहक पुस्तिका</translation>
    </message>
    <message>
        <source>On this co&amp;mputer</source>
        <translation>यही कम्प्युटरमा (&amp;M)</translation>
    </message>
    <message>
        <source>On a PostgreSQL ser&amp;ver</source>
        <translation>PostgreSQL सर्भरमा (&amp;V)</translation>
    </message>
    <message>
        <source>Name or address, or a socket folder</source>
        <translation>नाम वा ठेगाना, वा सकेट फोल्डर</translation>
    </message>
    <message>
        <source>Kept in the desktop&apos;s keyring</source>
        <translation>डेस्कटपको किरिङमा राखिन्छ</translation>
    </message>
    <message>
        <source>The connection is encrypted with TLS, which the server must offer, unless the host is this computer (a socket folder, localhost or a loopback address).</source>
        <translation>जडान TLS ले इन्क्रिप्ट हुन्छ, जुन सर्भरले दिनुपर्छ, होस्ट यही कम्प्युटर नभएसम्म (सकेट फोल्डर, localhost वा लुपब्याक ठेगाना)।</translation>
    </message>
    <message>
        <source>Hos&amp;t:</source>
        <translation>होस्ट (&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>पोर्ट (&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>डेटाबेस (&amp;D):</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>प्रयोगकर्ता (&amp;U):</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>पासवर्ड (&amp;W):</translation>
    </message>
    <message>
        <source>The client book on a server needs the server&apos;s host, the database and the user. Fill them in, or choose the book on this computer.</source>
        <translation>सर्भरमा रहेको ग्राहक पुस्तिकाका लागि सर्भरको होस्ट, डेटाबेस र प्रयोगकर्ता चाहिन्छ। तिनलाई भर्नुहोस्, वा यही कम्प्युटरको पुस्तिका छान्नुहोस्।</translation>
    </message>
</context>
<context>
    <name>PrintCardsDialog</name>
    <message>
        <source>Sheet card (square over the captions)</source>
        <translation>पाना कार्ड (शीर्षकहरूमाथि वर्ग)</translation>
    </message>
    <message>
        <source>Wallet card (85 x 55 mm)</source>
        <translation>वालेट कार्ड (85 x 55 मिमि)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कुनै पनि होइन</translation>
    </message>
    <message>
        <source>On the back (duplex)</source>
        <translation>पछाडि (दुवैतर्फ)</translation>
    </message>
    <message>
        <source>Under the square</source>
        <translation>वर्गमुनि</translation>
    </message>
    <message>
        <source>Print cards</source>
        <translation>कार्डहरू प्रिन्ट गर्नुहोस्</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>प्रिन्ट गर्नुहोस् (&amp;P)...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>PDF को रूपमा सुरक्षित गर्नुहोस् (&amp;F)...</translation>
    </message>
    <message>
        <source>Calibrate printer...</source>
        <translation>प्रिन्टर क्यालिब्रेट गर्नुहोस्...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बन्द गर्नुहोस्</translation>
    </message>
    <message>
        <source>&amp;Stock:</source>
        <translation>कार्ड पाना (&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>लेआउट (&amp;L):</translation>
    </message>
    <message>
        <source>S&amp;tart at card:</source>
        <translation>यो कार्डबाट सुरु गर्नुहोस् (&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Copies of each card:</source>
        <translation>प्रत्येक कार्डका प्रतिहरू (&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Back side:</source>
        <translation>पछाडिको भाग (&amp;B):</translation>
    </message>
    <message>
        <source>Cards: %1, pages: %2</source>
        <translation>कार्ड: %1, पृष्ठ: %2</translation>
    </message>
    <message>
        <source>There is no printer to calibrate.</source>
        <translation>क्यालिब्रेट गर्न कुनै प्रिन्टर छैन।</translation>
    </message>
    <message>
        <source>Calibrate printer</source>
        <translation>प्रिन्टर क्यालिब्रेट गर्नुहोस्</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>प्रिन्टर (&amp;P):</translation>
    </message>
</context>
<context>
    <name>PrinterCalibrationSheet</name>
    <message>
        <source>%1 mm</source>
        <translation>%1 मिमि</translation>
    </message>
    <message>
        <source>Calibration sheet: back</source>
        <translation>क्यालिब्रेसन पाना: पछाडि</translation>
    </message>
    <message>
        <source>Calibration sheet: front</source>
        <translation>क्यालिब्रेसन पाना: अगाडि</translation>
    </message>
    <message>
        <source>Measure on this side as on the front: the corners of the L marks belong 10 mm and 20 mm in from the paper&apos;s edges. Type how far they sit to the right and below as the back offsets (negative to the left and above).</source>
        <translation>यो तर्फ पनि अगाडिजस्तै नाप्नुहोस्: L चिन्हहरूका कुनाहरू कागजका किनाराबाट 10 मिमि र 20 मिमि भित्र हुनुपर्छ। तिनीहरू कति दायाँ र तल छन्, त्यो पछाडिको विस्थापनको रूपमा लेख्नुहोस् (बायाँ र माथि ऋणात्मक)।</translation>
    </message>
    <message>
        <source>With a ruler, measure from the paper&apos;s edges to the corners of the L marks: they belong 10 mm and 20 mm in. Type how far they sit to the right and below as the offsets (negative to the left and above), and the length of each 100 mm line, as a percentage of 100 mm, as the scales.</source>
        <translation>रुलरले कागजका किनाराबाट L चिन्हहरूका कुनासम्म नाप्नुहोस्: तिनीहरू 10 मिमि र 20 मिमि भित्र हुनुपर्छ। तिनीहरू कति दायाँ र तल छन्, त्यो विस्थापनको रूपमा लेख्नुहोस् (बायाँ र माथि ऋणात्मक), र प्रत्येक 100 मिमि रेखाको लम्बाइ 100 मिमिको प्रतिशतको रूपमा मापनमा लेख्नुहोस्।</translation>
    </message>
    <message>
        <source>Calibration sheet</source>
        <translation>क्यालिब्रेसन पाना</translation>
    </message>
</context>
<context>
    <name>PrinterError</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>अहिले कुनै पूर्वनिर्धारित प्रिन्टर छानिएको छैन</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>छानिएको प्रिन्टर मान्य छैन</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>प्रिन्ट हुँदै छ</translation>
    </message>
</context>
<context>
    <name>SquareCopy</name>
    <message>
        <source>&amp;Copy</source>
        <translation>प्रतिलिपि गर्नुहोस् (&amp;C)</translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation>कृपया फाइलका लागि नाम लेख्नुहोस्</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG रेखाचित्र (*.svg)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>चित्र निर्यात गर्नुहोस्</translation>
    </message>
</context>
<context>
    <name>StreamInput</name>
    <message>
        <source>Cancelled</source>
        <translation>रद्द गरियो</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Click or press %1 to put a number of your own into box 4</source>
        <translation>कोठा 4 मा आफ्नै सङ्ख्या हाल्न क्लिक गर्नुहोस् वा %1 थिच्नुहोस्</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>जोड</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>महिना</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Partners Name:</source>
        <translation>जोडीदारको नाम:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>गणना गर्नुहोस्</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिन्ट गर्नुहोस्</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहिर निस्कनुहोस्</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Partners Name</source>
        <translation>जोडीदारको नाम</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>जन्मको दिन</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>जन्मको महिना</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>जन्मको वर्ष</translation>
    </message>
    <message>
        <source>The partner&apos;s name</source>
        <translation>जोडीदारको नाम</translation>
    </message>
    <message>
        <source>The partner&apos;s day of birth</source>
        <translation>जोडीदारको जन्मको दिन</translation>
    </message>
    <message>
        <source>The partner&apos;s month of birth</source>
        <translation>जोडीदारको जन्मको महिना</translation>
    </message>
    <message>
        <source>The partner&apos;s year of birth</source>
        <translation>जोडीदारको जन्मको वर्ष</translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Two digits mean a year of the 1900s (75 is 1975); four digits give any century (2005)</source>
        <translation>दुई अङ्कले 1900 देखि 1999 सम्मको वर्ष जनाउँछन् (75 भनेको 1975); चार अङ्कले जुनसुकै शताब्दीको वर्ष दिन्छन् (2005)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>विकल्पहरू (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Personal Yantra</source>
        <translation>व्यक्तिगत यन्त्र (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Composite Yantra</source>
        <translation>संयुक्त यन्त्र (&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lients...</source>
        <translation>ग्राहकहरू (&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>PDF को रूपमा सुरक्षित गर्नुहोस् (&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xport picture...</source>
        <translation>चित्र निर्यात गर्नुहोस् (&amp;X)...</translation>
    </message>
    <message>
        <source>Cards from a lis&amp;t...</source>
        <translation>सूचीबाट कार्डहरू (&amp;T)...</translation>
    </message>
    <message>
        <source>P&amp;references...</source>
        <translation>प्राथमिकताहरू (&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>बाहिर निस्कनुहोस् (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>मद्दत (&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>मद्दत (&amp;E)</translation>
    </message>
    <message>
        <source>How it &amp;works...</source>
        <translation>यो कसरी काम गर्छ (&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>बारेमा (&amp;A)</translation>
    </message>
    <message>
        <source>Out of date: the details have changed since the square was made</source>
        <translation>पुरानो: वर्ग बनाइएपछि विवरण बदलिएका छन्</translation>
    </message>
    <message>
        <source>Made from the details entered</source>
        <translation>भरिएको विवरणबाट बनेको</translation>
    </message>
    <message>
        <source>The help document help.doc could not be found</source>
        <translation>मद्दत कागजात help.doc भेटिएन</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened</source>
        <translation>मद्दत कागजात %1 खोल्न सकिएन</translation>
    </message>
    <message>
        <source>No program could be started to open the help document %1</source>
        <translation>मद्दत कागजात %1 खोल्न कुनै प्रोग्राम सुरु गर्न सकिएन</translation>
    </message>
    <message>
        <source>The amulet went out, but it was not kept in the client book. %1</source>
        <translation>ताबिज तयार भयो, तर ग्राहक पुस्तिकामा राखिएन। %1</translation>
    </message>
    <message>
        <source>The cards went out, but they were not kept in the client book. %1</source>
        <translation>कार्डहरू तयार भए, तर ग्राहक पुस्तिकामा राखिएनन्। %1</translation>
    </message>
    <message>
        <source>Cards from a list</source>
        <translation>सूचीबाट कार्डहरू</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV फाइलहरू (*.csv);;सबै फाइलहरू (*)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 पढ्न सकिँदैन: %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>पङ्क्ति %1: %2</translation>
    </message>
    <message>
        <source>The list holds no cards.</source>
        <translation>सूचीमा कुनै कार्ड छैन।</translation>
    </message>
    <message>
        <source>No row of the list makes a card:</source>
        <translation>सूचीको कुनै पनि पङ्क्तिबाट कार्ड बन्दैन:</translation>
    </message>
    <message>
        <source>These rows of the list make no card:</source>
        <translation>सूचीका यी पङ्क्तिहरूबाट कार्ड बन्दैन:</translation>
    </message>
    <message>
        <source>Go on with the %1 cards of the other rows?</source>
        <translation>अरू पङ्क्तिहरूका %1 कार्डहरूसँग अगाडि बढ्ने?</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>अगाडि बढ्नुहोस् (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>रोक्नुहोस् (&amp;S)</translation>
    </message>
    <message>
        <source>The amulet was kept on this computer until the server answers.</source>
        <translation>सर्भरले जवाफ नदिएसम्म ताबिज यो कम्प्युटरमा राखिएको छ।</translation>
    </message>
    <message>
        <source>The server of the client book (%1) refused the login: the user name or the password is not right. The amulet was kept on this computer until the server answers; Preferences take the right password.</source>
        <translation>ग्राहक पुस्तिकाको सर्भर (%1) ले लगइन अस्वीकार गर्‍यो: प्रयोगकर्ता नाम वा पासवर्ड सही छैन। सर्भरले जवाफ नदिएसम्म ताबिज यो कम्प्युटरमा राखिएको छ; सही पासवर्ड प्राथमिकताहरूमा दिनुहोस्।</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Costumize...</source>
        <translation>अनुकूलन गर्नुहोस्...</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>शीर्षक:</translation>
    </message>
    <message>
        <source>Costumize box 4:</source>
        <translation>कोठा 4 अनुकूलन गर्नुहोस्:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>हाल्नुहोस्</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द गर्नुहोस्</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>The title above the square</source>
        <translation>वर्गमाथिको शीर्षक</translation>
    </message>
    <message>
        <source>Costumize box 4</source>
        <translation>कोठा 4 अनुकूलन गर्नुहोस्</translation>
    </message>
    <message>
        <source>A number of your own for box 4</source>
        <translation>कोठा 4 का लागि तपाईंको आफ्नै सङ्ख्या</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Printing...</source>
        <translation>प्रिन्ट हुँदै छ...</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Amuletta 2.0, MIT licence</source>
        <translation>Amuletta 2.0, MIT इजाजतपत्र</translation>
    </message>
    <message>
        <source>About Amuletta</source>
        <translation>Amuletta को बारेमा</translation>
    </message>
    <message>
        <source>The name Amuletta 2.0 over a four-by-four square with its diagonals in gold, and the words Yantra amulets, by the Amuletta developers</source>
        <translation>सुनौला विकर्णहरू भएको चार-गुणा-चारको वर्गमाथि Amuletta 2.0 नाम, र “Yantra amulets, by the Amuletta developers” शब्दहरू</translation>
    </message>
</context>
</TS>
