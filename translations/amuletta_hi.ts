<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AmuletCsv</name>
    <message>
        <source>The CSV input is empty: its first row must name the columns.</source>
        <translation>CSV इनपुट खाली है: इसकी पहली पंक्ति में स्तंभों के नाम होने चाहिए।</translation>
    </message>
    <message>
        <source>The CSV input has no column &quot;%1&quot;.</source>
        <translation>CSV इनपुट में &quot;%1&quot; स्तंभ नहीं है।</translation>
    </message>
</context>
<context>
    <name>AmuletDocument</name>
    <message>
        <source>Composite Yantra</source>
        <translation>संयुक्त यंत्र</translation>
    </message>
    <message>
        <source>Personal Yantra</source>
        <translation>व्यक्तिगत यंत्र</translation>
    </message>
    <message>
        <source>Please enter all information, and press Calculate</source>
        <translation>कृपया सारी जानकारी दर्ज करें, और गणना करें दबाएँ</translation>
    </message>
    <message>
        <source>The details have changed since the square was made. Please press Calculate.</source>
        <translation>वर्ग बनने के बाद विवरण बदल गए हैं। कृपया गणना करें दबाएँ।</translation>
    </message>
</context>
<context>
    <name>BookBackup</name>
    <message>
        <source>Cannot back up the client book to %1: %2</source>
        <translation>ग्राहक पुस्तिका का बैकअप %1 में नहीं बनाया जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot restore the client book from %1: %2</source>
        <translation>ग्राहक पुस्तिका को %1 से पुनर्स्थापित नहीं किया जा सकता: %2</translation>
    </message>
    <message>
        <source>another program is writing to it; try again when it has ended</source>
        <translation>कोई दूसरा प्रोग्राम इसमें लिख रहा है; उसके समाप्त होने पर फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>it is the client book itself</source>
        <translation>यह स्वयं ग्राहक पुस्तिका है</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>फ़ाइल खाली है</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>फ़ोल्डर %1 बनाया नहीं जा सकता</translation>
    </message>
    <message>
        <source>a book on a server is restored by the server&apos;s administrator, not from a desk</source>
        <translation>सर्वर पर रखी पुस्तिका को सर्वर का व्यवस्थापक पुनर्स्थापित करता है, कोई डेस्क नहीं</translation>
    </message>
</context>
<context>
    <name>BookCsv</name>
    <message>
        <source>The file is not a client book export: %1</source>
        <translation>यह फ़ाइल ग्राहक पुस्तिका का निर्यात नहीं है: %1</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>पंक्ति %1: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>यह खाली है</translation>
    </message>
    <message>
        <source>the column %1 is there twice</source>
        <translation>स्तंभ %1 दो बार है</translation>
    </message>
    <message>
        <source>it has no column %1</source>
        <translation>इसमें स्तंभ %1 नहीं है</translation>
    </message>
    <message>
        <source>it has a column %1 of its own</source>
        <translation>इसमें एक अज्ञात स्तंभ %1 है</translation>
    </message>
    <message>
        <source>row %1 has %2 fields, not %3</source>
        <translation>पंक्ति %1 में %2 फ़ील्ड हैं, %3 नहीं</translation>
    </message>
</context>
<context>
    <name>BookImport</name>
    <message>
        <source>Imported %1; refused %2</source>
        <translation>आयात किए गए: %1; अस्वीकार किए गए: %2</translation>
    </message>
    <message>
        <source>Imported %1; already in the book %2; refused %3</source>
        <translation>आयात किए गए: %1; पहले से पुस्तिका में: %2; अस्वीकार किए गए: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>पंक्ति %1: %2</translation>
    </message>
    <message>
        <source>The import&apos;s report cannot be written: %1</source>
        <translation>आयात की रिपोर्ट लिखी नहीं जा सकती: %1</translation>
    </message>
</context>
<context>
    <name>BookLocation</name>
    <message>
        <source>no book is named</source>
        <translation>कोई पुस्तिका नहीं बताई गई</translation>
    </message>
    <message>
        <source>only postgresql:// addresses and file names can be books</source>
        <translation>केवल postgresql:// पते और फ़ाइल नाम ही पुस्तिका हो सकते हैं</translation>
    </message>
    <message>
        <source>the address cannot be read (%1)</source>
        <translation>पता पढ़ा नहीं जा सकता (%1)</translation>
    </message>
    <message>
        <source>the address holds a password; the password is asked for, never written in an address</source>
        <translation>पते में पासवर्ड है; पासवर्ड पूछा जाता है, पते में कभी नहीं लिखा जाता</translation>
    </message>
    <message>
        <source>the address names no host</source>
        <translation>पते में कोई होस्ट नहीं है</translation>
    </message>
    <message>
        <source>the address names no database</source>
        <translation>पते में कोई डेटाबेस नहीं है</translation>
    </message>
    <message>
        <source>the address names no user</source>
        <translation>पते में कोई उपयोगकर्ता नहीं है</translation>
    </message>
    <message>
        <source>the port must be from 1 to 65535</source>
        <translation>पोर्ट 1 से 65535 तक होना चाहिए</translation>
    </message>
</context>
<context>
    <name>BookOutbox</name>
    <message>
        <source>Cannot make the outbox %1: %2</source>
        <translation>आउटबॉक्स %1 नहीं बनाया जा सकता: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>उसका फ़ोल्डर नहीं बनाया जा सकता</translation>
    </message>
    <message>
        <source>Cannot open the outbox %1: %2</source>
        <translation>आउटबॉक्स %1 खोला नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot keep the amulet in the outbox %1: %2</source>
        <translation>ताबीज़ आउटबॉक्स %1 में नहीं रखा जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot read the outbox %1: %2</source>
        <translation>आउटबॉक्स %1 पढ़ा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot write the outbox %1: %2</source>
        <translation>आउटबॉक्स %1 में लिखा नहीं जा सकता: %2</translation>
    </message>
</context>
<context>
    <name>BookPassword</name>
    <message>
        <source>Client book password</source>
        <translation>ग्राहक पुस्तिका का पासवर्ड</translation>
    </message>
    <message>
        <source>The client book on the server %1 needs your password.</source>
        <translation>सर्वर %1 पर रखी ग्राहक पुस्तिका के लिए आपका पासवर्ड चाहिए।</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>पासवर्ड (&amp;P):</translation>
    </message>
    <message>
        <source>It is asked once until Amuletta is closed. Preferences keeps it in the desktop&apos;s keyring.</source>
        <translation>Amuletta बंद होने तक यह केवल एक बार पूछा जाता है। प्राथमिकताएँ इसे डेस्कटॉप की कीरिंग में रखती हैं।</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source> mm</source>
        <translation> मिमी</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Calibrate printer %1</source>
        <translation>प्रिंटर %1 कैलिब्रेट करें</translation>
    </message>
    <message>
        <source>Print the calibration sheet, measure its marks with a ruler and type what you measured. Right and down are positive, left and up negative.</source>
        <translation>कैलिब्रेशन शीट छापें, उसके निशान रूलर से नापें और जो नापा वह लिखें। दाएँ और नीचे धनात्मक है, बाएँ और ऊपर ऋणात्मक।</translation>
    </message>
    <message>
        <source>Offset &amp;right:</source>
        <translation>दाएँ &amp;खिसकाव:</translation>
    </message>
    <message>
        <source>Offset &amp;down:</source>
        <translation>नीचे &amp;खिसकाव:</translation>
    </message>
    <message>
        <source>100 mm &amp;across measure:</source>
        <translation>100 मिमी &amp;आड़ी रेखा का माप:</translation>
    </message>
    <message>
        <source>100 mm &amp;upright measure:</source>
        <translation>100 मिमी &amp;खड़ी रेखा का माप:</translation>
    </message>
    <message>
        <source>&amp;Back offset right:</source>
        <translation>&amp;पिछला भाग दाएँ:</translation>
    </message>
    <message>
        <source>Back offset do&amp;wn:</source>
        <translation>पिछला भाग &amp;नीचे:</translation>
    </message>
    <message>
        <source>&amp;Print calibration sheet</source>
        <translation>कैलिब्रेशन शीट &amp;छापें</translation>
    </message>
</context>
<context>
    <name>CardRequest</name>
    <message>
        <source>Please write the date as day/month/year, for example 12/5/1975.</source>
        <translation>कृपया तिथि दिन/महीना/वर्ष के रूप में लिखें, उदाहरण के लिए 12/5/1975.</translation>
    </message>
    <message>
        <source>Please write the partner&apos;s date as day/month/year, for example 1/1/1980.</source>
        <translation>कृपया साथी की तिथि दिन/महीना/वर्ष के रूप में लिखें, उदाहरण के लिए 1/1/1980.</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>नाम में अधिक से अधिक %1 अक्षर हो सकते हैं.</translation>
    </message>
    <message>
        <source>The partner&apos;s name may have at most %1 characters.</source>
        <translation>साथी के नाम में अधिक से अधिक %1 अक्षर हो सकते हैं.</translation>
    </message>
    <message>
        <source>The number for box 4 may have at most %1 characters.</source>
        <translation>खाना 4 की संख्या में अधिक से अधिक %1 अक्षर हो सकते हैं.</translation>
    </message>
</context>
<context>
    <name>CardStock</name>
    <message>
        <source>One card per page</source>
        <translation>प्रति पृष्ठ एक कार्ड</translation>
    </message>
    <message>
        <source>As many as the printable area holds</source>
        <translation>जितने छपने योग्य क्षेत्र में समाएँ</translation>
    </message>
    <message>
        <source>Avery 5371 business cards, laser, 10 a sheet</source>
        <translation>Avery 5371 विज़िटिंग कार्ड, लेज़र, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery 8371 business cards, inkjet, 10 a sheet</source>
        <translation>Avery 8371 विज़िटिंग कार्ड, इंकजेट, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery 5376 business cards, ivory, 10 a sheet</source>
        <translation>Avery 5376 विज़िटिंग कार्ड, हाथीदाँत रंग, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery 5377 business cards, white, 10 a sheet</source>
        <translation>Avery 5377 विज़िटिंग कार्ड, सफ़ेद, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery 28371 business cards, clean edge, 10 a sheet</source>
        <translation>Avery 28371 विज़िटिंग कार्ड, साफ़ किनारे, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery 5371 business cards, tall, 10 a sheet</source>
        <translation>Avery 5371 विज़िटिंग कार्ड, खड़े, प्रति शीट 10</translation>
    </message>
    <message>
        <source>A4 business cards, 85 x 55 mm, 10 a sheet</source>
        <translation>A4 विज़िटिंग कार्ड, 85 x 55 मिमी, प्रति शीट 10</translation>
    </message>
    <message>
        <source>A4 business cards, 85 x 55 mm, 8 a sheet, gutters of 10 mm</source>
        <translation>A4 विज़िटिंग कार्ड, 85 x 55 मिमी, प्रति शीट 8, 10 मिमी का अंतर</translation>
    </message>
    <message>
        <source>Letter business cards, 3.5 x 2 in, 8 a sheet, gutters of 0.5 in</source>
        <translation>Letter विज़िटिंग कार्ड, 3.5 x 2 इंच, प्रति शीट 8, 0.5 इंच का अंतर</translation>
    </message>
    <message>
        <source>Letter tall cards, 2 x 3.5 in, 12 a sheet</source>
        <translation>Letter खड़े कार्ड, 2 x 3.5 इंच, प्रति शीट 12</translation>
    </message>
    <message>
        <source>A4 tall cards, 2 x 3.5 in, 12 a sheet</source>
        <translation>A4 खड़े कार्ड, 2 x 3.5 इंच, प्रति शीट 12</translation>
    </message>
    <message>
        <source>Avery L7414 business cards, 90 x 52 mm, 10 a sheet</source>
        <translation>Avery L7414 विज़िटिंग कार्ड, 90 x 52 मिमी, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery J8414 business cards, 87 x 51 mm, 10 a sheet</source>
        <translation>Avery J8414 विज़िटिंग कार्ड, 87 x 51 मिमी, प्रति शीट 10</translation>
    </message>
</context>
<context>
    <name>ChosenPrinter</name>
    <message>
        <source>The printer %1 is not known to the print server</source>
        <translation>प्रिंट सर्वर प्रिंटर %1 को नहीं जानता</translation>
    </message>
</context>
<context>
    <name>ClientAmuletsModel</name>
    <message>
        <source>Saved to %1</source>
        <translation>%1 में सहेजा गया</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>%1 पर प्रिंट किया गया</translation>
    </message>
    <message>
        <source>When</source>
        <translation>कब</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>How</source>
        <translation>कैसे</translation>
    </message>
</context>
<context>
    <name>ClientBook</name>
    <message>
        <source>Cannot open the client book %1: %2</source>
        <translation>ग्राहक पुस्तिका %1 खोली नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>फ़ोल्डर %1 बनाया नहीं जा सकता</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>यह फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>इसे पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>फ़ाइल केवल-पठन है</translation>
    </message>
    <message>
        <source>it is not an Amuletta client book (%1)</source>
        <translation>यह Amuletta ग्राहक पुस्तिका नहीं है (%1)</translation>
    </message>
    <message>
        <source>it is not an Amuletta client book</source>
        <translation>यह Amuletta ग्राहक पुस्तिका नहीं है</translation>
    </message>
    <message>
        <source>it was made by a newer version of Amuletta</source>
        <translation>यह Amuletta के नए संस्करण से बनाई गई थी</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>यह क्षतिग्रस्त है (%1)</translation>
    </message>
    <message>
        <source>its journal cannot be set up (%1)</source>
        <translation>इसका जर्नल तैयार नहीं किया जा सकता (%1)</translation>
    </message>
    <message>
        <source>Cannot write to the client book %1: %2</source>
        <translation>ग्राहक पुस्तिका %1 में लिखा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot read the client book %1: %2</source>
        <translation>ग्राहक पुस्तिका %1 पढ़ी नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>फ़ोल्डर केवल-पठन है</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>डिवाइस पर कोई जगह नहीं बची है</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>डिस्क ने एक त्रुटि बताई</translation>
    </message>
    <message>
        <source>The client book %1 cannot be written: %2</source>
        <translation>ग्राहक पुस्तिका %1 लिखी नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>The details of %1 were changed elsewhere after they were opened.</source>
        <translation>%1 का विवरण खोले जाने के बाद कहीं और बदल दिया गया।</translation>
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
        <translation>जन्मतिथि</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>साथी</translation>
    </message>
    <message>
        <source>Amulets</source>
        <translation>ताबीज़</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>नवीनतम</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>अनुवर्ती</translation>
    </message>
</context>
<context>
    <name>ClientPage</name>
    <message>
        <source>Follow &amp;up on</source>
        <translation>इस दिन फ़ॉलो-अप करें (&amp;U)</translation>
    </message>
    <message>
        <source>Follow-up date</source>
        <translation>फ़ॉलो-अप की तारीख</translation>
    </message>
    <message>
        <source>P&amp;hone:</source>
        <translation>फ़ोन (&amp;H):</translation>
    </message>
    <message>
        <source>E-&amp;mail:</source>
        <translation>ई-मेल (&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>टिप्पणियाँ (&amp;N):</translation>
    </message>
    <message>
        <source>Amulets of the client</source>
        <translation>ग्राहक के ताबीज़</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>खोलें (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Print cards...</source>
        <translation>कार्ड प्रिंट करें (&amp;P)...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>PDF के रूप में सहेजें (&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटाएँ (&amp;D)</translation>
    </message>
    <message>
        <source>E-mail to &amp;client...</source>
        <translation>ग्राहक को ई-मेल करें (&amp;C)...</translation>
    </message>
    <message>
        <source>%1, born %2, and %3, born %4</source>
        <translation>%1, जन्म %2, और %3, जन्म %4</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, जन्म %2</translation>
    </message>
    <message>
        <source>Cannot make a folder for the e-mail&apos;s attachment: %1</source>
        <translation>ई-मेल के अनुलग्नक के लिए फ़ोल्डर नहीं बन सका: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 और %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%2 के लिए %1</translation>
    </message>
    <message>
        <source>E-mail needs xdg-email (package xdg-utils) and a mail program set as the desktop&apos;s default.</source>
        <translation>ई-मेल के लिए xdg-email (पैकेज xdg-utils) और डेस्कटॉप के डिफ़ॉल्ट के रूप में सेट मेल प्रोग्राम चाहिए।</translation>
    </message>
    <message>
        <source>xdg-email could not open a new message (exit code %1).</source>
        <translation>xdg-email नया संदेश नहीं खोल सका (निकास कोड %1)।</translation>
    </message>
    <message>
        <source>Sent %1 by e-mail on %2.</source>
        <translation>%1 को %2 पर ई-मेल से भेजा गया।</translation>
    </message>
    <message>
        <source>This client&apos;s details were changed at another desk after you opened them.</source>
        <translation>इस ग्राहक का विवरण आपके खोलने के बाद किसी दूसरी डेस्क पर बदला गया।</translation>
    </message>
    <message>
        <source>Keep the other desk&apos;s version, or overwrite it with yours?</source>
        <translation>दूसरी डेस्क का संस्करण रखें, या उसे अपने संस्करण से बदल दें?</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>फ़ोन: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>ई-मेल: %1</translation>
    </message>
    <message>
        <source>Follow up on %1</source>
        <translation>%1 को फ़ॉलो-अप</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>टिप्पणियाँ:</translation>
    </message>
    <message>
        <source>&amp;Keep the other desk&apos;s version</source>
        <translation>दूसरी डेस्क का संस्करण रखें (&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Overwrite with yours</source>
        <translation>अपने संस्करण से बदलें (&amp;O)</translation>
    </message>
</context>
<context>
    <name>ClientSearch</name>
    <message numerus="yes">
        <source>The server did not answer within %n seconds.</source>
        <translation>
            <numerusform>सर्वर ने %n सेकंड के भीतर उत्तर नहीं दिया।</numerusform>
            <numerusform>सर्वर ने %n सेकंड के भीतर उत्तर नहीं दिया।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientsWindow</name>
    <message>
        <source>The square of this entry could not be made again from its inputs: the window shows what they make now</source>
        <translation>इस प्रविष्टि का वर्ग इसके इनपुट से दोबारा नहीं बन सका: विंडो वह दिखाती है जो उनसे अब बनता है</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>खोजें (&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटाएँ (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>निर्यात करें (&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>आयात करें (&amp;I)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 और %2</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> और %n अन्य</numerusform>
            <numerusform> और %n अन्य</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries of %1 from the client book for good?</source>
        <translation>
            <numerusform>ग्राहक पुस्तिका से %1 की %n प्रविष्टि हमेशा के लिए हटाएँ?</numerusform>
            <numerusform>ग्राहक पुस्तिका से %1 की %n प्रविष्टियाँ हमेशा के लिए हटाएँ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export clients</source>
        <translation>ग्राहक निर्यात करें</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV फ़ाइलें (*.csv)</translation>
    </message>
    <message>
        <source>Import clients</source>
        <translation>ग्राहक आयात करें</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV फ़ाइलें (*.csv);;सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 पढ़ा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>PDF के रूप में सहेजें (&amp;F)...</translation>
    </message>
    <message>
        <source>Client amulets</source>
        <translation>ग्राहकों के ताबीज़</translation>
    </message>
    <message>
        <source>Making the cards...</source>
        <translation>कार्ड बनाए जा रहे हैं...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>The import&apos;s report cannot be written: %1</source>
        <translation>आयात की रिपोर्ट लिखी नहीं जा सकती: %1</translation>
    </message>
    <message>
        <source>Importing clients...</source>
        <translation>ग्राहक आयात किए जा रहे हैं...</translation>
    </message>
    <message>
        <source>Importing clients... Rows read: %1</source>
        <translation>ग्राहक आयात किए जा रहे हैं... पढ़ी गई पंक्तियाँ: %1</translation>
    </message>
    <message>
        <source>%1 more refused rows are in the full report.</source>
        <translation>%1 और अस्वीकार की गई पंक्तियाँ पूरी रिपोर्ट में हैं.</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>रिपोर्ट सहेजें...</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>आयात रिपोर्ट</translation>
    </message>
    <message>
        <source>Save import report</source>
        <translation>आयात रिपोर्ट सहेजें</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>टेक्स्ट फ़ाइलें (*.txt)</translation>
    </message>
    <message>
        <source>&amp;Print cards...</source>
        <translation>कार्ड प्रिंट करें (&amp;P)...</translation>
    </message>
    <message>
        <source>Name, partner, notes, phone, e-mail or date</source>
        <translation>नाम, साथी, टिप्पणियाँ, फ़ोन, ई-मेल या तारीख़</translation>
    </message>
    <message>
        <source>Damage in the client book</source>
        <translation>ग्राहक पुस्तिका में क्षति</translation>
    </message>
    <message>
        <source>&amp;Back up client book...</source>
        <translation>ग्राहक पुस्तिका का बैकअप लें (&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore client book...</source>
        <translation>ग्राहक पुस्तिका पुनर्स्थापित करें (&amp;R)...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems</source>
        <translation>
            <numerusform>और %n अन्य समस्या</numerusform>
            <numerusform>और %n अन्य समस्याएँ</numerusform>
        </translation>
    </message>
    <message>
        <source>The client book %1 is damaged. The clients it can still read are listed; a backup brings back the rest.
%2</source>
        <translation>ग्राहक पुस्तिका %1 क्षतिग्रस्त है। जो ग्राहक अभी भी पढ़े जा सकते हैं, वे सूची में हैं; बाकी बैकअप से वापस आते हैं।
%2</translation>
    </message>
    <message>
        <source>No clients match &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; से कोई ग्राहक मेल नहीं खाता।</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n clients from the client book for good?</source>
        <translation>
            <numerusform>ग्राहक पुस्तिका से %n ग्राहक हमेशा के लिए हटाएँ?</numerusform>
            <numerusform>ग्राहक पुस्तिका से %n ग्राहक हमेशा के लिए हटाएँ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Their %n amulets go with them.</source>
        <translation>
            <numerusform>%n ताबीज़ भी हट जाएगा।</numerusform>
            <numerusform>%n ताबीज़ भी हट जाएँगे।</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up client book</source>
        <translation>ग्राहक पुस्तिका का बैकअप लें</translation>
    </message>
    <message>
        <source>Amuletta client book %1</source>
        <translation>Amuletta ग्राहक पुस्तिका %1</translation>
    </message>
    <message>
        <source>Client books (*.sqlite)</source>
        <translation>ग्राहक पुस्तिकाएँ (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore client book</source>
        <translation>ग्राहक पुस्तिका पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Client books (*.sqlite);;All files (*)</source>
        <translation>ग्राहक पुस्तिकाएँ (*.sqlite);;सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Replace the client book with %1? The current book is kept in %2.</source>
        <translation>ग्राहक पुस्तिका को %1 से बदलें? मौजूदा पुस्तिका %2 में रखी जाएगी।</translation>
    </message>
    <message>
        <source>The client book was restored from %1. The book it replaced is kept as %2.</source>
        <translation>ग्राहक पुस्तिका %1 से पुनर्स्थापित की गई। बदली गई पुस्तिका %2 के रूप में रखी है।</translation>
    </message>
    <message>
        <source>Amulets waiting for the server</source>
        <translation>सर्वर की प्रतीक्षा में ताबीज़</translation>
    </message>
    <message>
        <source>&amp;Copy this computer&apos;s book to the server...</source>
        <translation>इस कंप्यूटर की पुस्तिका सर्वर पर कॉपी करें (&amp;C)...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for the server: %n amulets kept on this computer until it answers.</source>
        <translation>
            <numerusform>सर्वर की प्रतीक्षा: %n ताबीज़ सर्वर के उत्तर देने तक इस कंप्यूटर पर रखा गया है।</numerusform>
            <numerusform>सर्वर की प्रतीक्षा: %n ताबीज़ सर्वर के उत्तर देने तक इस कंप्यूटर पर रखे गए हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, made %3</source>
        <translation>%1: %2, %3 को बना</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>और %n अन्य</numerusform>
            <numerusform>और %n अन्य</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no client book on this computer to copy (%1).</source>
        <translation>इस कंप्यूटर पर कॉपी करने के लिए कोई ग्राहक पुस्तिका नहीं है (%1)।</translation>
    </message>
    <message>
        <source>Copy every amulet of the client book on this computer (%1) to the server&apos;s book %2? Amulets the server holds already are not copied again.</source>
        <translation>इस कंप्यूटर की ग्राहक पुस्तिका (%1) का हर ताबीज़ सर्वर की पुस्तिका %2 में कॉपी करें? जो ताबीज़ सर्वर पर पहले से हैं, वे दोबारा कॉपी नहीं होंगे।</translation>
    </message>
    <message>
        <source>Copying amulets to the server...</source>
        <translation>ताबीज़ सर्वर पर कॉपी हो रहे हैं...</translation>
    </message>
    <message>
        <source>Copying amulets to the server... %1 read</source>
        <translation>ताबीज़ सर्वर पर कॉपी हो रहे हैं... %1 पढ़े गए</translation>
    </message>
    <message>
        <source>%1 amulets copied, %2 already on the server.</source>
        <translation>%1 ताबीज़ कॉपी हुए, %2 पहले से सर्वर पर हैं।</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 / %2 rows</source>
        <translation>%1 / %2 पंक्तियाँ</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 पंक्तियाँ</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>पंक्ति %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 पढ़ा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: it is not a folder.</source>
        <translation>%1 में लिखा नहीं जा सकता: यह फ़ोल्डर नहीं है।</translation>
    </message>
    <message>
        <source>The CSV input has no rows.</source>
        <translation>CSV इनपुट में कोई पंक्ति नहीं है।</translation>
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
        <translation>यंत्र ताबीज़ बनाता है: एक नाम और जन्मतिथि से, या दो से, चार-गुणा-चार के जादुई वर्ग।
विकल्पों के बिना यह अपनी विंडो खोलता है। --pdf या --print के साथ यह बिना विंडो के ताबीज़ बनाता है:
  Amuletta --pdf Anna.pdf --name Anna --date 12/5/1975
  Amuletta --print --name Anna --date 12/5/1975 --partner Ben --partner-date 1/1/1980
  Amuletta --batch clients.csv --pdf cards.pdf --cards-per-page fit
  Amuletta --batch - --pdf-dir amulets &lt; clients.csv
CSV फ़ाइल की पहली पंक्ति उसके स्तंभों के नाम बताती है: name और date (D/M/Y) आवश्यक हैं; partner, partner_date, box4 और title वैकल्पिक हैं।
निकास स्थिति: 0 पूरा हुआ, 1 गलत विकल्प, 2 कोई इनपुट अस्वीकार हुआ, 3 कोई फ़ाइल या प्रिंटर विफल हुआ।
Qt के मानक विकल्प, जैसे -platform और -style, भी स्वीकार किए जाते हैं।</translation>
    </message>
    <message>
        <source>Write the amulet as a PDF file.</source>
        <translation>ताबीज़ को PDF फ़ाइल के रूप में लिखें।</translation>
    </message>
    <message>
        <source>Print the amulet on the default printer.</source>
        <translation>ताबीज़ को डिफ़ॉल्ट प्रिंटर पर प्रिंट करें।</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>व्यक्ति का नाम।</translation>
    </message>
    <message>
        <source>The person&apos;s birth date.</source>
        <translation>व्यक्ति की जन्मतिथि।</translation>
    </message>
    <message>
        <source>The partner&apos;s name (a composite amulet).</source>
        <translation>साथी का नाम (संयुक्त ताबीज़)।</translation>
    </message>
    <message>
        <source>The partner&apos;s birth date.</source>
        <translation>साथी की जन्मतिथि।</translation>
    </message>
    <message>
        <source>A number of your own for box 4.</source>
        <translation>खाना 4 के लिए आपकी अपनी संख्या।</translation>
    </message>
    <message>
        <source>The title printed on the card.</source>
        <translation>कार्ड पर छपने वाला शीर्षक।</translation>
    </message>
    <message>
        <source>Make one amulet per row of a CSV file (- for standard input).</source>
        <translation>CSV फ़ाइल की हर पंक्ति से एक ताबीज़ बनाएँ (मानक इनपुट के लिए -)।</translation>
    </message>
    <message>
        <source>With --batch: write one PDF file per row into this folder.</source>
        <translation>--batch के साथ: हर पंक्ति के लिए एक PDF फ़ाइल इस फ़ोल्डर में लिखें।</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>अनपेक्षित आर्गुमेंट &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>Say where the amulets go: --pdf FILE, --print or, with --batch, --pdf-dir DIR.</source>
        <translation>बताएँ कि ताबीज़ कहाँ जाएँ: --pdf FILE, --print या, --batch के साथ, --pdf-dir DIR।</translation>
    </message>
    <message>
        <source>Give only one of --pdf, --print and --pdf-dir.</source>
        <translation>--pdf, --print और --pdf-dir में से केवल एक दें।</translation>
    </message>
    <message>
        <source>--pdf needs a file name.</source>
        <translation>--pdf के लिए फ़ाइल नाम चाहिए।</translation>
    </message>
    <message>
        <source>--pdf-dir needs a folder.</source>
        <translation>--pdf-dir के लिए फ़ोल्डर चाहिए।</translation>
    </message>
    <message>
        <source>--batch needs a CSV file, or - for standard input.</source>
        <translation>--batch के लिए CSV फ़ाइल चाहिए, या मानक इनपुट के लिए -।</translation>
    </message>
    <message>
        <source>--batch takes the amulets from its CSV file: --name, --date, --partner, --partner-date, --box4 and --title do not go with it.</source>
        <translation>--batch ताबीज़ अपनी CSV फ़ाइल से लेता है: --name, --date, --partner, --partner-date, --box4 और --title इसके साथ नहीं चलते।</translation>
    </message>
    <message>
        <source>--pdf-dir goes with --batch; for one amulet give --pdf FILE.</source>
        <translation>--pdf-dir, --batch के साथ चलता है; एक ताबीज़ के लिए --pdf FILE दें।</translation>
    </message>
    <message>
        <source>--cards-per-page goes with --batch.</source>
        <translation>--cards-per-page, --batch के साथ चलता है।</translation>
    </message>
    <message>
        <source>--cards-per-page takes fit or 1.</source>
        <translation>--cards-per-page, fit या 1 लेता है।</translation>
    </message>
    <message>
        <source>--pdf-dir makes one card per file; --cards-per-page does not go with it.</source>
        <translation>--pdf-dir हर फ़ाइल में एक कार्ड बनाता है; --cards-per-page इसके साथ नहीं चलता।</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>फ़ोल्डर %1 बनाया नहीं जा सकता: %2.</translation>
    </message>
    <message>
        <source>--date is needed.</source>
        <translation>--date चाहिए.</translation>
    </message>
    <message>
        <source> sideways</source>
        <translation> आड़ा</translation>
    </message>
    <message>
        <source>; %1; %2 x %3 mm; %4 x %5</source>
        <translation>; %1; %2 x %3 मिमी; %4 x %5</translation>
    </message>
    <message>
        <source>; the printer&apos;s paper</source>
        <translation>; प्रिंटर का काग़ज़</translation>
    </message>
    <message>
        <source>With --batch: one card per page (1, the default) or as many as fit, with cut marks (the stocks one and fit).</source>
        <translation>--batch के साथ: प्रति पृष्ठ एक कार्ड (1, डिफ़ॉल्ट) या जितने समा सकें, कटाई के निशानों के साथ (कार्ड शीट one और fit)।</translation>
    </message>
    <message>
        <source>The card stock the cards are printed on (see --list-stocks).</source>
        <translation>वह कार्ड शीट जिस पर कार्ड छपते हैं (देखें --list-stocks)।</translation>
    </message>
    <message>
        <source>The card: the square over its captions (sheet, the default) or beside them (wallet).</source>
        <translation>कार्ड: वर्ग अपने शीर्षकों के ऊपर (sheet, डिफ़ॉल्ट) या उनके बगल में (wallet)।</translation>
    </message>
    <message>
        <source>Start at this position of the first sheet (from 1).</source>
        <translation>पहली शीट के इस स्थान से शुरू करें (1 से)।</translation>
    </message>
    <message>
        <source>Copies of each card (1 to 1000).</source>
        <translation>हर कार्ड की प्रतियाँ (1 से 1000)।</translation>
    </message>
    <message>
        <source>Print the practitioner&apos;s details on the back of each sheet, for two-sided printing.</source>
        <translation>दो-तरफ़ा छपाई के लिए हर शीट के पीछे साधक का विवरण छापें।</translation>
    </message>
    <message>
        <source>List the card stocks and end.</source>
        <translation>कार्ड शीटों की सूची दिखाएँ और समाप्त करें।</translation>
    </message>
    <message>
        <source>Give only one of --cards-per-page and --stock.</source>
        <translation>--cards-per-page और --stock में से केवल एक दें।</translation>
    </message>
    <message>
        <source>--pdf-dir makes one amulet per file; --stock, --layout, --start, --copies and --back do not go with it.</source>
        <translation>--pdf-dir हर फ़ाइल में एक ताबीज़ बनाता है; --stock, --layout, --start, --copies और --back इसके साथ नहीं चलते।</translation>
    </message>
    <message>
        <source>There is no card stock &apos;%1&apos;; --list-stocks lists them.</source>
        <translation>&apos;%1&apos; नाम की कोई कार्ड शीट नहीं है; --list-stocks उनकी सूची देता है।</translation>
    </message>
    <message>
        <source>--layout takes sheet or wallet.</source>
        <translation>--layout में sheet या wallet दें।</translation>
    </message>
    <message>
        <source>--start takes a position from 1 to %1 on this stock.</source>
        <translation>--start इस कार्ड शीट पर 1 से %1 तक का स्थान लेता है।</translation>
    </message>
    <message>
        <source>--copies takes a number from 1 to 1000.</source>
        <translation>--copies 1 से 1000 तक की संख्या लेता है।</translation>
    </message>
    <message>
        <source>The amulets went out, but they were not kept in the client book. %1</source>
        <translation>ताबीज़ निकल गए, लेकिन उन्हें ग्राहक पुस्तिका में नहीं रखा गया। %1</translation>
    </message>
    <message>
        <source>Do not keep the amulets in the client book.</source>
        <translation>ताबीज़ों को ग्राहक पुस्तिका में न रखें।</translation>
    </message>
    <message>
        <source>Write a backup of the client book and end.</source>
        <translation>ग्राहक पुस्तिका का बैकअप लिखें और समाप्त करें।</translation>
    </message>
    <message>
        <source>--backup goes alone.</source>
        <translation>--backup अकेले ही दिया जाता है।</translation>
    </message>
    <message>
        <source>--backup needs a file name.</source>
        <translation>--backup को एक फ़ाइल नाम चाहिए।</translation>
    </message>
    <message>
        <source>The amulets are kept in the client book Preferences chose, or in the one --book names for this run:
  Amuletta --book postgresql://desk@books.example.org/clients --pdf Anna.pdf --name Anna --date 12/5/1975
A server book&apos;s password is read from the environment variable AMULETTA_BOOK_PASSWORD, else from the desktop&apos;s keyring; it is never given on the command line.</source>
        <translation>ताबीज़ उस ग्राहक पुस्तिका में रखे जाते हैं जिसे प्राथमिकताओं में चुना गया है, या इस बार के लिए उसमें जिसे --book बताता है:
  Amuletta --book postgresql://desk@books.example.org/clients --pdf Anna.pdf --name Anna --date 12/5/1975
सर्वर पर रखी पुस्तिका का पासवर्ड परिवेश चर AMULETTA_BOOK_PASSWORD से, नहीं तो डेस्कटॉप की कीरिंग से पढ़ा जाता है; इसे कमांड लाइन पर कभी नहीं दिया जाता।</translation>
    </message>
    <message>
        <source>The client book of this run: an SQLite file, or a server as postgresql://user@host[:port]/database.</source>
        <translation>इस बार की ग्राहक पुस्तिका: एक SQLite फ़ाइल, या postgresql://user@host[:port]/database के रूप में एक सर्वर।</translation>
    </message>
    <message>
        <source>--book cannot use &apos;%1&apos;: %2.</source>
        <translation>--book &apos;%1&apos; का उपयोग नहीं कर सकता: %2।</translation>
    </message>
    <message>
        <source>Give only one of --book and --no-book.</source>
        <translation>--book और --no-book में से केवल एक दें।</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The input cannot be read: %1</source>
        <translation>इनपुट पढ़ा नहीं जा सकता: %1</translation>
    </message>
    <message>
        <source>The row has more than %1 fields.</source>
        <translation>पंक्ति में %1 से अधिक फ़ील्ड हैं।</translation>
    </message>
    <message>
        <source>The text is not valid UTF-8.</source>
        <translation>पाठ मान्य UTF-8 नहीं है।</translation>
    </message>
    <message>
        <source>A quoted field is not closed before the end of the input.</source>
        <translation>उद्धरण चिह्नों वाला एक फ़ील्ड इनपुट के अंत से पहले बंद नहीं हुआ।</translation>
    </message>
    <message>
        <source>The row contains a NUL byte.</source>
        <translation>पंक्ति में एक NUL बाइट है।</translation>
    </message>
    <message>
        <source>The row is longer than %1 bytes.</source>
        <translation>पंक्ति %1 बाइट से लंबी है।</translation>
    </message>
    <message>
        <source>A closing quote is followed by text before the next comma.</source>
        <translation>बंद करने वाले उद्धरण चिह्न के बाद अगले अल्पविराम से पहले पाठ है।</translation>
    </message>
</context>
<context>
    <name>DefaultPrinter</name>
    <message>
        <source>The print server is not running</source>
        <translation>प्रिंट सर्वर नहीं चल रहा है</translation>
    </message>
    <message>
        <source>The print server does not answer</source>
        <translation>प्रिंट सर्वर जवाब नहीं दे रहा है</translation>
    </message>
    <message>
        <source>The print server stopped while the job was sent</source>
        <translation>कार्य भेजे जाते समय प्रिंट सर्वर बंद हो गया</translation>
    </message>
    <message>
        <source>The printer refused the print job: %1</source>
        <translation>प्रिंटर ने प्रिंट कार्य अस्वीकार कर दिया: %1</translation>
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
        <translation>%1 लिखा नहीं जा सकता: %2</translation>
    </message>
</context>
<context>
    <name>FreeFileName</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 लिखा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>No free file name for %1 in %2</source>
        <translation>%2 में %1 के लिए कोई खाली फ़ाइल नाम नहीं</translation>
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
        <translation>पंक्ति</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>स्तंभ</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>विकर्ण</translation>
    </message>
    <message>
        <source>Corner quarter</source>
        <translation>कोने का चौथाई</translation>
    </message>
    <message>
        <source>Centre block</source>
        <translation>बीच का खंड</translation>
    </message>
    <message>
        <source>The four corners</source>
        <translation>चारों कोने</translation>
    </message>
    <message>
        <source>Broken diagonal</source>
        <translation>टूटा विकर्ण</translation>
    </message>
    <message>
        <source>Edge block</source>
        <translation>किनारे का खंड</translation>
    </message>
    <message>
        <source>Wrapped block</source>
        <translation>किनारे से मुड़ा खंड</translation>
    </message>
    <message>
        <source>Spaced block</source>
        <translation>दूरी वाला खंड</translation>
    </message>
    <message>
        <source>Split pairs</source>
        <translation>बँटे हुए जोड़े</translation>
    </message>
    <message>
        <source>Half columns</source>
        <translation>आधे स्तंभ</translation>
    </message>
    <message>
        <source>Scattered group</source>
        <translation>बिखरा समूह</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>boxes %1, %2, %3 and %4</source>
        <translation>खाने %1, %2, %3 और %4</translation>
    </message>
    <message>
        <source>The day %1, the month %2, the year %3 and the century %4, written one after the other, give %5.</source>
        <translation>दिन %1, महीना %2, वर्ष %3 और शताब्दी %4 को एक के बाद एक लिखने पर %5 मिलता है।</translation>
    </message>
    <message>
        <source>Its digits add up to %1.</source>
        <translation>इसके अंकों का योग %1 है।</translation>
    </message>
    <message>
        <source>Read as one number it is %1.</source>
        <translation>एक संख्या के रूप में पढ़ने पर यह %1 है।</translation>
    </message>
    <message>
        <source>Taking away 9 while the number is above 9: %1.</source>
        <translation>संख्या 9 से बड़ी रहने तक 9 घटाने पर: %1।</translation>
    </message>
    <message>
        <source>Taking away 9 while the number is above 9 leaves %1.</source>
        <translation>संख्या 9 से बड़ी रहने तक 9 घटाने पर %1 बचता है।</translation>
    </message>
    <message>
        <source>The date root is %1.</source>
        <translation>तिथि मूलांक %1 है।</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>यह कैसे काम करता है</translation>
    </message>
    <message>
        <source>How the square is made</source>
        <translation>वर्ग कैसे बनता है</translation>
    </message>
    <message>
        <source>Groups of four boxes</source>
        <translation>चार खानों के समूह</translation>
    </message>
    <message>
        <source>There is no square yet. Type a name and a birth date and press Calculate; this window then shows how the square is made.</source>
        <translation>अभी कोई वर्ग नहीं है। कोई नाम और जन्मतिथि लिखें और गणना करें दबाएँ; तब यह विंडो दिखाएगी कि वर्ग कैसे बनता है।</translation>
    </message>
    <message>
        <source>The square on show is out of date: the name, a date, the mode or the title changed after it was made. Press Calculate to make it again. Until then only its groups are shown.</source>
        <translation>दिखाया गया वर्ग पुराना है: इसके बनने के बाद नाम, कोई तिथि, मोड या शीर्षक बदल गया। इसे फिर से बनाने के लिए गणना करें दबाएँ। तब तक केवल इसके समूह दिखाए जाएँगे।</translation>
    </message>
    <message>
        <source>The square on show, made from the name and dates as they read now.</source>
        <translation>दिखाया गया वर्ग, जो नाम और तिथियों के मौजूदा रूप से बना है।</translation>
    </message>
    <message>
        <source>Date root</source>
        <translation>तिथि मूलांक</translation>
    </message>
    <message>
        <source>Base row: boxes 1 to 4</source>
        <translation>आधार पंक्ति: खाने 1 से 4</translation>
    </message>
    <message>
        <source>Box 1 is the month (%1), box 2 the day (%2), box 3 the year in its century (%3).</source>
        <translation>खाना 1 महीना (%1) है, खाना 2 दिन (%2), खाना 3 शताब्दी के भीतर वर्ष (%3)।</translation>
    </message>
    <message>
        <source>Box 4 is the date root (%1).</source>
        <translation>खाना 4 तिथि मूलांक (%1) है।</translation>
    </message>
    <message>
        <source>Box 4 holds %1, a number of your own put in with Insert, in place of the date root %2.</source>
        <translation>खाना 4 में %1 है, आपकी अपनी संख्या, जो डालें से तिथि मूलांक %2 की जगह डाली गई है।</translation>
    </message>
    <message>
        <source>Date root of %1</source>
        <translation>%1 का तिथि मूलांक</translation>
    </message>
    <message>
        <source>Each box is the sum of both people&apos;s values: box 1 the months, %1 + %2 = %3; box 2 the days, %4 + %5 = %6; box 3 the years, %7 + %8 = %9.</source>
        <translation>हर खाना दोनों व्यक्तियों के मानों का योग है: खाना 1 महीनों का, %1 + %2 = %3; खाना 2 दिनों का, %4 + %5 = %6; खाना 3 वर्षों का, %7 + %8 = %9।</translation>
    </message>
    <message>
        <source>Box 4 is the sum of the date roots, %1 + %2 = %3, not reduced again.</source>
        <translation>खाना 4 तिथि मूलांकों का योग है, %1 + %2 = %3, जिसे फिर से छोटा नहीं किया जाता।</translation>
    </message>
    <message>
        <source>Box 4 holds %1, a number of your own put in with Insert, in place of the sum of the date roots %2.</source>
        <translation>खाना 4 में %1 है, आपकी अपनी संख्या, जो डालें से तिथि मूलांकों के योग %2 की जगह डाली गई है।</translation>
    </message>
    <message>
        <source>Boxes 5 to 16: offset step %1</source>
        <translation>खाने 5 से 16: अंतर-चरण %1</translation>
    </message>
    <message>
        <source>Each box is a box of the base row plus or minus a multiple of the offset step: 1 for one person, 2 for two, and 1 again after Insert.</source>
        <translation>हर खाना आधार पंक्ति के किसी खाने में अंतर-चरण का कोई गुणज जोड़कर या घटाकर बनता है: एक व्यक्ति के लिए 1, दो के लिए 2, और डालें के बाद फिर 1।</translation>
    </message>
    <message>
        <source>Box %1 = box %2 %3 = %4</source>
        <translation>खाना %1 = खाना %2 %3 = %4</translation>
    </message>
    <message>
        <source>Boxes 5 to 16 do not follow from boxes 1 to 4 with either offset step.</source>
        <translation>खाने 5 से 16 किसी भी अंतर-चरण से खाने 1 से 4 से नहीं निकलते।</translation>
    </message>
    <message>
        <source>Magic sum and &quot;Added&quot;</source>
        <translation>जादुई योग और &quot;योग&quot;</translation>
    </message>
    <message>
        <source>Boxes 1 to 4 add up to %1 = %2, the magic sum.</source>
        <translation>खाने 1 से 4 का योग %1 = %2 है, यही जादुई योग है।</translation>
    </message>
    <message>
        <source>&quot;Added&quot; is the magic sum with 9 taken away while it is above 9: %1.</source>
        <translation>&quot;योग&quot; जादुई योग है, जिसमें से 9 तब तक घटाया जाता है जब तक वह 9 से बड़ा है: %1।</translation>
    </message>
    <message numerus="yes">
        <source>These numbers stand in more than one box: %1.</source>
        <translation>
            <numerusform>यह संख्या एक से अधिक खानों में है: %1।</numerusform>
            <numerusform>ये संख्याएँ एक से अधिक खानों में हैं: %1।</numerusform>
        </translation>
    </message>
    <message>
        <source>box %1 (%2)</source>
        <translation>खाना %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>These boxes hold a negative number: %1.</source>
        <translation>
            <numerusform>इस खाने में ऋणात्मक संख्या है: %1।</numerusform>
            <numerusform>इन खानों में ऋणात्मक संख्याएँ हैं: %1।</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>टिप्पणियाँ</translation>
    </message>
    <message>
        <source>All %1 groups of four boxes below add up to the magic sum %2. Select one to mark its boxes on the square.</source>
        <translation>नीचे दिए चार खानों के सभी %1 समूहों का योग जादुई योग %2 है। वर्ग पर किसी समूह के खाने चिह्नित करने के लिए उसे चुनें।</translation>
    </message>
    <message>
        <source>%1: %2: %3 = %4</source>
        <translation>%1: %2: %3 = %4</translation>
    </message>
    <message>
        <source>%1, not the magic sum</source>
        <translation>%1, जादुई योग नहीं</translation>
    </message>
    <message>
        <source>Select a group to mark its boxes on the square.</source>
        <translation>वर्ग पर किसी समूह के खाने चिह्नित करने के लिए उसे चुनें।</translation>
    </message>
    <message>
        <source>Marked on the square: %1, %2.</source>
        <translation>वर्ग पर चिह्नित: %1, %2।</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 groups of four boxes below add up to the magic sum %2; the others are marked. Select one to mark its boxes on the square.</source>
        <translation>
            <numerusform>नीचे दिए चार खानों के %1 समूहों में से %n का योग जादुई योग %2 है; बाकी चिह्नित हैं। वर्ग पर किसी समूह के खाने चिह्नित करने के लिए उसे चुनें।</numerusform>
            <numerusform>नीचे दिए चार खानों के %1 समूहों में से %n का योग जादुई योग %2 है; बाकी चिह्नित हैं। वर्ग पर किसी समूह के खाने चिह्नित करने के लिए उसे चुनें।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InputProblem</name>
    <message>
        <source>Please enter name.</source>
        <translation>कृपया नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter birth day.</source>
        <translation>कृपया जन्म का दिन दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter birth month.</source>
        <translation>कृपया जन्म का महीना दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter birth year.</source>
        <translation>कृपया जन्म का वर्ष दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter a valid birth day.</source>
        <translation>कृपया जन्म का मान्य दिन दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter a valid birth month.</source>
        <translation>कृपया जन्म का मान्य महीना दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter a valid birth year.</source>
        <translation>कृपया जन्म का मान्य वर्ष दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter partners name.</source>
        <translation>कृपया साथी का नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter partners birth day.</source>
        <translation>कृपया साथी के जन्म का दिन दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter partners birth month.</source>
        <translation>कृपया साथी के जन्म का महीना दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter partners birth year.</source>
        <translation>कृपया साथी के जन्म का वर्ष दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth day.</source>
        <translation>कृपया साथी के जन्म का मान्य दिन दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth month.</source>
        <translation>कृपया साथी के जन्म का मान्य महीना दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth year.</source>
        <translation>कृपया साथी के जन्म का मान्य वर्ष दर्ज करें।</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; मान्य पूर्णांक मान नहीं है</translation>
    </message>
    <message>
        <source>Please enter number, or press cancel.</source>
        <translation>कृपया संख्या दर्ज करें, या रद्द करें दबाएँ।</translation>
    </message>
</context>
<context>
    <name>Libpq</name>
    <message>
        <source>it has no function %1</source>
        <translation>इसमें फ़ंक्शन %1 नहीं है</translation>
    </message>
    <message>
        <source>Cannot use PostgreSQL&apos;s client library %1: %2</source>
        <translation>PostgreSQL की क्लाइंट लाइब्रेरी %1 का उपयोग नहीं किया जा सकता: %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>PdfPrintTarget</name>
    <message>
        <source>Cannot write %1: the PDF writer did not start</source>
        <translation>%1 लिखा नहीं जा सकता: PDF लेखक शुरू नहीं हुआ</translation>
    </message>
</context>
<context>
    <name>PdfSaveName</name>
    <message>
        <source>Save as PDF</source>
        <translation>PDF के रूप में सहेजें</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फ़ाइलें (*.pdf)</translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation>कृपया फ़ाइल के लिए नाम लिखें</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>प्राथमिकताएँ</translation>
    </message>
    <message>
        <source>Telephone, e-mail or address</source>
        <translation>फ़ोन, ई-मेल या पता</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>चुनें (&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>हटाएँ (&amp;R)</translation>
    </message>
    <message>
        <source>https://...</source>
        <translation>https://...</translation>
    </message>
    <message>
        <source>&amp;Show name and contact under single amulets</source>
        <translation>एकल ताबीज़ों के नीचे नाम और संपर्क दिखाएँ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>नाम (&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Contact:</source>
        <translation>संपर्क (&amp;C):</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>लोगो:</translation>
    </message>
    <message>
        <source>&amp;Link for the QR code:</source>
        <translation>QR कोड के लिए लिंक (&amp;L):</translation>
    </message>
    <message>
        <source>Shown on the back of cards:</source>
        <translation>कार्डों के पीछे दिखाया जाता है:</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>लोगो चुनें</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>चित्र (*.png *.svg)</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>कोई लोगो नहीं</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>पढ़ा नहीं जा सकता</translation>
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
        <translation>भाषा के अंक (०-९)</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>अंक:</translation>
    </message>
    <message>
        <source>Client book</source>
        <translation>ग्राहक पुस्तिका</translation>
    </message>
    <message>
        <source>On this co&amp;mputer</source>
        <translation>इसी कंप्यूटर पर (&amp;M)</translation>
    </message>
    <message>
        <source>On a PostgreSQL ser&amp;ver</source>
        <translation>PostgreSQL सर्वर पर (&amp;V)</translation>
    </message>
    <message>
        <source>Name or address, or a socket folder</source>
        <translation>नाम या पता, या सॉकेट फ़ोल्डर</translation>
    </message>
    <message>
        <source>Kept in the desktop&apos;s keyring</source>
        <translation>डेस्कटॉप की कीरिंग में रखा जाता है</translation>
    </message>
    <message>
        <source>The connection is encrypted with TLS, which the server must offer, unless the host is this computer (a socket folder, localhost or a loopback address).</source>
        <translation>कनेक्शन TLS से एन्क्रिप्ट होता है, जो सर्वर को देना होगा, जब तक होस्ट यही कंप्यूटर न हो (सॉकेट फ़ोल्डर, localhost या लूपबैक पता)।</translation>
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
        <translation>उपयोगकर्ता (&amp;U):</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>पासवर्ड (&amp;W):</translation>
    </message>
    <message>
        <source>The client book on a server needs the server&apos;s host, the database and the user. Fill them in, or choose the book on this computer.</source>
        <translation>सर्वर पर रखी ग्राहक पुस्तिका के लिए सर्वर का होस्ट, डेटाबेस और उपयोगकर्ता चाहिए। इन्हें भरें, या इसी कंप्यूटर की पुस्तिका चुनें।</translation>
    </message>
</context>
<context>
    <name>PrintCardsDialog</name>
    <message>
        <source>Sheet card (square over the captions)</source>
        <translation>शीट कार्ड (पंक्तियों के ऊपर वर्ग)</translation>
    </message>
    <message>
        <source>Wallet card (85 x 55 mm)</source>
        <translation>बटुआ कार्ड (85 x 55 mm)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>On the back (duplex)</source>
        <translation>पीछे की ओर (दोनों तरफ़)</translation>
    </message>
    <message>
        <source>Under the square</source>
        <translation>वर्ग के नीचे</translation>
    </message>
    <message>
        <source>Print cards</source>
        <translation>कार्ड प्रिंट करें</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>प्रिंट करें (&amp;P)...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>PDF के रूप में सहेजें (&amp;F)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>&amp;Stock:</source>
        <translation>कार्ड शीट (&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>लेआउट (&amp;L):</translation>
    </message>
    <message>
        <source>S&amp;tart at card:</source>
        <translation>इस कार्ड से शुरू करें (&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Copies of each card:</source>
        <translation>हर कार्ड की प्रतियाँ (&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Back side:</source>
        <translation>पिछला हिस्सा (&amp;B):</translation>
    </message>
    <message>
        <source>Cards: %1, pages: %2</source>
        <translation>कार्ड: %1, पेज: %2</translation>
    </message>
    <message>
        <source>Calibrate printer...</source>
        <translation>प्रिंटर कैलिब्रेट करें...</translation>
    </message>
    <message>
        <source>There is no printer to calibrate.</source>
        <translation>कैलिब्रेट करने के लिए कोई प्रिंटर नहीं है।</translation>
    </message>
    <message>
        <source>Calibrate printer</source>
        <translation>प्रिंटर कैलिब्रेट करें</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;प्रिंटर:</translation>
    </message>
</context>
<context>
    <name>PrinterCalibrationSheet</name>
    <message>
        <source>%1 mm</source>
        <translation>%1 मिमी</translation>
    </message>
    <message>
        <source>Calibration sheet: back</source>
        <translation>कैलिब्रेशन शीट: पिछला भाग</translation>
    </message>
    <message>
        <source>Calibration sheet: front</source>
        <translation>कैलिब्रेशन शीट: सामने का भाग</translation>
    </message>
    <message>
        <source>Measure on this side as on the front: the corners of the L marks belong 10 mm and 20 mm in from the paper&apos;s edges. Type how far they sit to the right and below as the back offsets (negative to the left and above).</source>
        <translation>इस तरफ़ सामने की तरह नापें: L निशानों के कोने काग़ज़ के किनारों से 10 मिमी और 20 मिमी अंदर होने चाहिए। वे कितने दाएँ और नीचे हैं, यह पिछले भाग के खिसकाव के रूप में लिखें (बाएँ और ऊपर ऋणात्मक)।</translation>
    </message>
    <message>
        <source>With a ruler, measure from the paper&apos;s edges to the corners of the L marks: they belong 10 mm and 20 mm in. Type how far they sit to the right and below as the offsets (negative to the left and above), and the length of each 100 mm line, as a percentage of 100 mm, as the scales.</source>
        <translation>रूलर से काग़ज़ के किनारों से L निशानों के कोनों तक नापें: वे 10 मिमी और 20 मिमी अंदर होने चाहिए। वे कितने दाएँ और नीचे हैं, यह खिसकाव के रूप में लिखें (बाएँ और ऊपर ऋणात्मक), और हर 100 मिमी रेखा की लंबाई 100 मिमी के प्रतिशत के रूप में पैमाने में लिखें।</translation>
    </message>
    <message>
        <source>Calibration sheet</source>
        <translation>कैलिब्रेशन शीट</translation>
    </message>
</context>
<context>
    <name>PrinterError</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>इस समय कोई डिफ़ॉल्ट प्रिंटर चुना नहीं गया है</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>चुना गया प्रिंटर मान्य नहीं है</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>प्रिंटिंग जारी है</translation>
    </message>
</context>
<context>
    <name>SquareCopy</name>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation>कृपया फ़ाइल के लिए नाम लिखें</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG आरेखण (*.svg)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>चित्र निर्यात करें</translation>
    </message>
</context>
<context>
    <name>StreamInput</name>
    <message>
        <source>Cancelled</source>
        <translation>रद्द किया गया</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Click or press %1 to put a number of your own into box 4</source>
        <translation>खाना 4 में अपनी संख्या डालने के लिए क्लिक करें या %1 दबाएँ</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>योग</translation>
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
        <translation>महीना</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Partners Name:</source>
        <translation>साथी का नाम:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>गणना करें</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Partners Name</source>
        <translation>साथी का नाम</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>जन्म का दिन</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>जन्म का महीना</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>जन्म का वर्ष</translation>
    </message>
    <message>
        <source>The partner&apos;s name</source>
        <translation>साथी का नाम</translation>
    </message>
    <message>
        <source>The partner&apos;s day of birth</source>
        <translation>साथी के जन्म का दिन</translation>
    </message>
    <message>
        <source>The partner&apos;s month of birth</source>
        <translation>साथी के जन्म का महीना</translation>
    </message>
    <message>
        <source>The partner&apos;s year of birth</source>
        <translation>साथी के जन्म का वर्ष</translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Two digits mean a year of the 1900s (75 is 1975); four digits give any century (2005)</source>
        <translation>दो अंक 1900 से 1999 तक का वर्ष दर्शाते हैं (75 यानी 1975); चार अंक किसी भी शताब्दी का वर्ष देते हैं (2005)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>विकल्प (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Personal Yantra</source>
        <translation>व्यक्तिगत यंत्र (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Composite Yantra</source>
        <translation>संयुक्त यंत्र (&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lients...</source>
        <translation>ग्राहक (&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>PDF के रूप में सहेजें (&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xport picture...</source>
        <translation>चित्र निर्यात करें (&amp;X)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>बाहर निकलें (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>सहायता (&amp;E)</translation>
    </message>
    <message>
        <source>How it &amp;works...</source>
        <translation>यह कैसे काम करता है (&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>परिचय (&amp;A)</translation>
    </message>
    <message>
        <source>Out of date: the details have changed since the square was made</source>
        <translation>पुराना: वर्ग बनने के बाद विवरण बदल गए हैं</translation>
    </message>
    <message>
        <source>Made from the details entered</source>
        <translation>दर्ज किए गए विवरण से बना</translation>
    </message>
    <message>
        <source>The help document help.doc could not be found</source>
        <translation>सहायता दस्तावेज़ help.doc नहीं मिला</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened</source>
        <translation>सहायता दस्तावेज़ %1 खोला नहीं जा सका</translation>
    </message>
    <message>
        <source>No program could be started to open the help document %1</source>
        <translation>सहायता दस्तावेज़ %1 खोलने के लिए कोई प्रोग्राम शुरू नहीं किया जा सका</translation>
    </message>
    <message>
        <source>The amulet went out, but it was not kept in the client book. %1</source>
        <translation>ताबीज़ तैयार हो गया, पर ग्राहक पुस्तिका में दर्ज नहीं हुआ। %1</translation>
    </message>
    <message>
        <source>P&amp;references...</source>
        <translation>प्राथमिकताएँ (&amp;R)...</translation>
    </message>
    <message>
        <source>Cards from a lis&amp;t...</source>
        <translation>सूची से कार्ड (&amp;T)...</translation>
    </message>
    <message>
        <source>The cards went out, but they were not kept in the client book. %1</source>
        <translation>कार्ड तैयार हो गए, पर ग्राहक पुस्तिका में दर्ज नहीं हुए। %1</translation>
    </message>
    <message>
        <source>Cards from a list</source>
        <translation>सूची से कार्ड</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV फ़ाइलें (*.csv);;सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 पढ़ा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>पंक्ति %1: %2</translation>
    </message>
    <message>
        <source>The list holds no cards.</source>
        <translation>सूची में कोई कार्ड नहीं है।</translation>
    </message>
    <message>
        <source>No row of the list makes a card:</source>
        <translation>सूची की किसी भी पंक्ति से कार्ड नहीं बनता:</translation>
    </message>
    <message>
        <source>These rows of the list make no card:</source>
        <translation>सूची की इन पंक्तियों से कार्ड नहीं बनता:</translation>
    </message>
    <message>
        <source>Go on with the %1 cards of the other rows?</source>
        <translation>बाकी पंक्तियों के %1 कार्डों के साथ आगे बढ़ें?</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>आगे बढ़ें (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>रोकें (&amp;S)</translation>
    </message>
    <message>
        <source>The amulet was kept on this computer until the server answers.</source>
        <translation>सर्वर के उत्तर देने तक ताबीज़ इस कंप्यूटर पर रखा गया है।</translation>
    </message>
    <message>
        <source>The server of the client book (%1) refused the login: the user name or the password is not right. The amulet was kept on this computer until the server answers; Preferences take the right password.</source>
        <translation>ग्राहक पुस्तिका के सर्वर (%1) ने लॉगिन अस्वीकार कर दिया: उपयोगकर्ता नाम या पासवर्ड सही नहीं है। सर्वर के उत्तर देने तक ताबीज़ इस कंप्यूटर पर रखा गया है; सही पासवर्ड प्राथमिकताओं में दर्ज करें।</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Costumize...</source>
        <translation>अनुकूलित करें...</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>शीर्षक:</translation>
    </message>
    <message>
        <source>Costumize box 4:</source>
        <translation>बॉक्स 4 अनुकूलित करें:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>डालें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>The title above the square</source>
        <translation>वर्ग के ऊपर का शीर्षक</translation>
    </message>
    <message>
        <source>Costumize box 4</source>
        <translation>बॉक्स 4 अनुकूलित करें</translation>
    </message>
    <message>
        <source>A number of your own for box 4</source>
        <translation>बॉक्स 4 के लिए आपकी अपनी संख्या</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Printing...</source>
        <translation>प्रिंट हो रहा है...</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>About Amuletta</source>
        <translation>Amuletta के बारे में</translation>
    </message>
    <message>
        <source>The name Amuletta 2.0 over a four-by-four square with its diagonals in gold, and the words Yantra amulets, by the Amuletta developers</source>
        <translation>सुनहरे विकर्णों वाले चार-गुणा-चार के वर्ग के ऊपर Amuletta 2.0 नाम, और “Yantra amulets, by the Amuletta developers” शब्द</translation>
    </message>
    <message>
        <source>Amuletta 2.0, MIT licence</source>
        <translation>Amuletta 2.0, MIT लाइसेंस</translation>
    </message>
</context>
</TS>
