<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>AmuletCsv</name>
    <message>
        <source>The CSV input is empty: its first row must name the columns.</source>
        <translation>CSV इनपुट रिकामे आहे: त्याच्या पहिल्या ओळीत स्तंभांची नावे असली पाहिजेत.</translation>
    </message>
    <message>
        <source>The CSV input has no column &quot;%1&quot;.</source>
        <translation>CSV इनपुटमध्ये &quot;%1&quot; हा स्तंभ नाही.</translation>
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
        <translation>वैयक्तिक यंत्र</translation>
    </message>
    <message>
        <source>Please enter all information, and press Calculate</source>
        <translation>कृपया सर्व माहिती भरा, आणि गणना करा दाबा</translation>
    </message>
    <message>
        <source>The details have changed since the square was made. Please press Calculate.</source>
        <translation>चौरस बनवल्यानंतर तपशील बदलले आहेत. कृपया गणना करा दाबा.</translation>
    </message>
</context>
<context>
    <name>BookBackup</name>
    <message>
        <source>Cannot back up the client book to %1: %2</source>
        <translation>ग्राहक पुस्तिकेचा बॅकअप %1 मध्ये घेता येत नाही: %2</translation>
    </message>
    <message>
        <source>Cannot restore the client book from %1: %2</source>
        <translation>ग्राहक पुस्तिका %1 मधून पुनर्संचयित करता येत नाही: %2</translation>
    </message>
    <message>
        <source>another program is writing to it; try again when it has ended</source>
        <translation>दुसरा प्रोग्राम त्यात लिहीत आहे; तो संपल्यावर पुन्हा प्रयत्न करा</translation>
    </message>
    <message>
        <source>it is the client book itself</source>
        <translation>ही स्वतः ग्राहक पुस्तिकाच आहे</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>फाइल रिकामी आहे</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>फोल्डर %1 बनवता येत नाही</translation>
    </message>
    <message>
        <source>a book on a server is restored by the server&apos;s administrator, not from a desk</source>
        <translation>सर्व्हरवरील पुस्तिका सर्व्हरचा प्रशासक पुनर्संचयित करतो, डेस्कवरून नाही</translation>
    </message>
</context>
<context>
    <name>BookCsv</name>
    <message>
        <source>The file is not a client book export: %1</source>
        <translation>ही फाइल ग्राहक पुस्तिकेची निर्यात नाही: %1</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ओळ %1: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ती रिकामी आहे</translation>
    </message>
    <message>
        <source>the column %1 is there twice</source>
        <translation>स्तंभ %1 दोनदा आहे</translation>
    </message>
    <message>
        <source>it has no column %1</source>
        <translation>तिच्यात स्तंभ %1 नाही</translation>
    </message>
    <message>
        <source>it has a column %1 of its own</source>
        <translation>तिच्यात एक अज्ञात स्तंभ %1 आहे</translation>
    </message>
    <message>
        <source>row %1 has %2 fields, not %3</source>
        <translation>ओळ %1 मध्ये %2 फील्ड आहेत, %3 नाहीत</translation>
    </message>
</context>
<context>
    <name>BookImport</name>
    <message>
        <source>Imported %1; refused %2</source>
        <translation>आयात केले: %1; नाकारले: %2</translation>
    </message>
    <message>
        <source>Imported %1; already in the book %2; refused %3</source>
        <translation>आयात केले: %1; आधीच पुस्तिकेत: %2; नाकारले: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>ओळ %1: %2</translation>
    </message>
    <message>
        <source>The import&apos;s report cannot be written: %1</source>
        <translation>आयातीचा अहवाल लिहिता येत नाही: %1</translation>
    </message>
</context>
<context>
    <name>BookLocation</name>
    <message>
        <source>no book is named</source>
        <translation>कोणतीही पुस्तिका सांगितलेली नाही</translation>
    </message>
    <message>
        <source>only postgresql:// addresses and file names can be books</source>
        <translation>फक्त postgresql:// पत्ते आणि फाइल नावे पुस्तिका असू शकतात</translation>
    </message>
    <message>
        <source>the address cannot be read (%1)</source>
        <translation>पत्ता वाचता येत नाही (%1)</translation>
    </message>
    <message>
        <source>the address holds a password; the password is asked for, never written in an address</source>
        <translation>पत्त्यात पासवर्ड आहे; पासवर्ड विचारला जातो, पत्त्यात कधीही लिहिला जात नाही</translation>
    </message>
    <message>
        <source>the address names no host</source>
        <translation>पत्त्यात होस्ट नाही</translation>
    </message>
    <message>
        <source>the address names no database</source>
        <translation>पत्त्यात डेटाबेस नाही</translation>
    </message>
    <message>
        <source>the address names no user</source>
        <translation>पत्त्यात वापरकर्ता नाही</translation>
    </message>
    <message>
        <source>the port must be from 1 to 65535</source>
        <translation>पोर्ट 1 ते 65535 पर्यंत असावा</translation>
    </message>
</context>
<context>
    <name>BookOutbox</name>
    <message>
        <source>Cannot make the outbox %1: %2</source>
        <translation>आउटबॉक्स %1 तयार करता येत नाही: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>त्याचे फोल्डर तयार करता येत नाही</translation>
    </message>
    <message>
        <source>Cannot open the outbox %1: %2</source>
        <translation>आउटबॉक्स %1 उघडता येत नाही: %2</translation>
    </message>
    <message>
        <source>Cannot keep the amulet in the outbox %1: %2</source>
        <translation>ताईत आउटबॉक्स %1 मध्ये ठेवता येत नाही: %2</translation>
    </message>
    <message>
        <source>Cannot read the outbox %1: %2</source>
        <translation>आउटबॉक्स %1 वाचता येत नाही: %2</translation>
    </message>
    <message>
        <source>Cannot write the outbox %1: %2</source>
        <translation>आउटबॉक्स %1 मध्ये लिहिता येत नाही: %2</translation>
    </message>
</context>
<context>
    <name>BookPassword</name>
    <message>
        <source>Client book password</source>
        <translation>ग्राहक पुस्तिकेचा पासवर्ड</translation>
    </message>
    <message>
        <source>The client book on the server %1 needs your password.</source>
        <translation>सर्व्हर %1 वरील ग्राहक पुस्तिकेसाठी तुमचा पासवर्ड हवा आहे.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>पासवर्ड (&amp;P):</translation>
    </message>
    <message>
        <source>It is asked once until Amuletta is closed. Preferences keeps it in the desktop&apos;s keyring.</source>
        <translation>Amuletta बंद होईपर्यंत तो एकदाच विचारला जातो. प्राधान्ये तो डेस्कटॉपच्या कीरिंगमध्ये ठेवतात.</translation>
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
        <translation>प्रिंटर %1 कॅलिब्रेट करा</translation>
    </message>
    <message>
        <source>Print the calibration sheet, measure its marks with a ruler and type what you measured. Right and down are positive, left and up negative.</source>
        <translation>कॅलिब्रेशन शीट छापा, तिच्या खुणा पट्टीने मोजा आणि जे मोजले ते लिहा. उजवीकडे आणि खाली धन, डावीकडे आणि वर ऋण.</translation>
    </message>
    <message>
        <source>Offset &amp;right:</source>
        <translation>उजवीकडे सरकाव (&amp;R):</translation>
    </message>
    <message>
        <source>Offset &amp;down:</source>
        <translation>खाली सरकाव (&amp;D):</translation>
    </message>
    <message>
        <source>100 mm &amp;across measure:</source>
        <translation>100 मिमी आडव्या रेषेचे माप (&amp;A):</translation>
    </message>
    <message>
        <source>100 mm &amp;upright measure:</source>
        <translation>100 मिमी उभ्या रेषेचे माप (&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Back offset right:</source>
        <translation>मागची बाजू उजवीकडे (&amp;B):</translation>
    </message>
    <message>
        <source>Back offset do&amp;wn:</source>
        <translation>मागची बाजू खाली (&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Print calibration sheet</source>
        <translation>कॅलिब्रेशन शीट छापा (&amp;P)</translation>
    </message>
</context>
<context>
    <name>CardRequest</name>
    <message>
        <source>Please write the date as day/month/year, for example 12/5/1975.</source>
        <translation>कृपया तारीख दिवस/महिना/वर्ष अशी लिहा, उदाहरणार्थ 12/5/1975.</translation>
    </message>
    <message>
        <source>Please write the partner&apos;s date as day/month/year, for example 1/1/1980.</source>
        <translation>कृपया जोडीदाराची तारीख दिवस/महिना/वर्ष अशी लिहा, उदाहरणार्थ 1/1/1980.</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>नावात जास्तीत जास्त %1 अक्षरे असू शकतात.</translation>
    </message>
    <message>
        <source>The partner&apos;s name may have at most %1 characters.</source>
        <translation>जोडीदाराच्या नावात जास्तीत जास्त %1 अक्षरे असू शकतात.</translation>
    </message>
    <message>
        <source>The number for box 4 may have at most %1 characters.</source>
        <translation>घर 4 साठीच्या संख्येत जास्तीत जास्त %1 अक्षरे असू शकतात.</translation>
    </message>
</context>
<context>
    <name>CardStock</name>
    <message>
        <source>One card per page</source>
        <translation>प्रति पान एक कार्ड</translation>
    </message>
    <message>
        <source>As many as the printable area holds</source>
        <translation>छापण्यायोग्य भागात मावतील तितकी</translation>
    </message>
    <message>
        <source>Avery 5371 business cards, laser, 10 a sheet</source>
        <translation>Avery 5371 व्हिजिटिंग कार्डे, लेझर, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery 8371 business cards, inkjet, 10 a sheet</source>
        <translation>Avery 8371 व्हिजिटिंग कार्डे, इंकजेट, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery 5376 business cards, ivory, 10 a sheet</source>
        <translation>Avery 5376 व्हिजिटिंग कार्डे, हस्तिदंती रंग, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery 5377 business cards, white, 10 a sheet</source>
        <translation>Avery 5377 व्हिजिटिंग कार्डे, पांढरी, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery 28371 business cards, clean edge, 10 a sheet</source>
        <translation>Avery 28371 व्हिजिटिंग कार्डे, स्वच्छ कडा, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery 5371 business cards, tall, 10 a sheet</source>
        <translation>Avery 5371 व्हिजिटिंग कार्डे, उभी, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery L7414 business cards, 90 x 52 mm, 10 a sheet</source>
        <translation>Avery L7414 व्हिजिटिंग कार्डे, 90 x 52 मिमी, प्रति शीट 10</translation>
    </message>
    <message>
        <source>Avery J8414 business cards, 87 x 51 mm, 10 a sheet</source>
        <translation>Avery J8414 व्हिजिटिंग कार्डे, 87 x 51 मिमी, प्रति शीट 10</translation>
    </message>
    <message>
        <source>A4 business cards, 85 x 55 mm, 10 a sheet</source>
        <translation>A4 व्हिजिटिंग कार्डे, 85 x 55 मिमी, प्रति शीट 10</translation>
    </message>
    <message>
        <source>A4 business cards, 85 x 55 mm, 8 a sheet, gutters of 10 mm</source>
        <translation>A4 व्हिजिटिंग कार्डे, 85 x 55 मिमी, प्रति शीट 8, 10 मिमी अंतर</translation>
    </message>
    <message>
        <source>Letter business cards, 3.5 x 2 in, 8 a sheet, gutters of 0.5 in</source>
        <translation>Letter व्हिजिटिंग कार्डे, 3.5 x 2 इंच, प्रति शीट 8, 0.5 इंच अंतर</translation>
    </message>
    <message>
        <source>Letter tall cards, 2 x 3.5 in, 12 a sheet</source>
        <translation>Letter उभी कार्डे, 2 x 3.5 इंच, प्रति शीट 12</translation>
    </message>
    <message>
        <source>A4 tall cards, 2 x 3.5 in, 12 a sheet</source>
        <translation>A4 उभी कार्डे, 2 x 3.5 इंच, प्रति शीट 12</translation>
    </message>
</context>
<context>
    <name>ChosenPrinter</name>
    <message>
        <source>The printer %1 is not known to the print server</source>
        <translation>प्रिंट सर्व्हरला प्रिंटर %1 माहीत नाही</translation>
    </message>
</context>
<context>
    <name>ClientAmuletsModel</name>
    <message>
        <source>Saved to %1</source>
        <translation>%1 मध्ये जतन केले</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>%1 वर प्रिंट केले</translation>
    </message>
    <message>
        <source>When</source>
        <translation>केव्हा</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>How</source>
        <translation>कसे</translation>
    </message>
</context>
<context>
    <name>ClientBook</name>
    <message>
        <source>Cannot open the client book %1: %2</source>
        <translation>ग्राहक पुस्तिका %1 उघडता येत नाही: %2</translation>
    </message>
    <message>
        <source>its journal cannot be set up (%1)</source>
        <translation>तिचे जर्नल तयार करता येत नाही (%1)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>फोल्डर %1 बनवता येत नाही</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>फोल्डर केवळ-वाचनीय आहे</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ती फाइल नाही</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>ती वाचता येत नाही</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>फाइल केवळ-वाचनीय आहे</translation>
    </message>
    <message>
        <source>it is not an Amuletta client book (%1)</source>
        <translation>ती Amuletta ग्राहक पुस्तिका नाही (%1)</translation>
    </message>
    <message>
        <source>it is not an Amuletta client book</source>
        <translation>ती Amuletta ग्राहक पुस्तिका नाही</translation>
    </message>
    <message>
        <source>it was made by a newer version of Amuletta</source>
        <translation>ती Amuletta च्या नवीन आवृत्तीने बनवलेली आहे</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>ती खराब झाली आहे (%1)</translation>
    </message>
    <message>
        <source>Cannot write to the client book %1: %2</source>
        <translation>ग्राहक पुस्तिका %1 मध्ये लिहिता येत नाही: %2</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>उपकरणावर जागा शिल्लक नाही</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>डिस्कने त्रुटी कळवली</translation>
    </message>
    <message>
        <source>The client book %1 cannot be written: %2</source>
        <translation>ग्राहक पुस्तिका %1 लिहिता येत नाही: %2</translation>
    </message>
    <message>
        <source>Cannot read the client book %1: %2</source>
        <translation>ग्राहक पुस्तिका %1 वाचता येत नाही: %2</translation>
    </message>
    <message>
        <source>The details of %1 were changed elsewhere after they were opened.</source>
        <translation>%1 यांचा तपशील उघडल्यानंतर दुसरीकडे बदलला गेला.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>जन्मतारीख</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>जोडीदार</translation>
    </message>
    <message>
        <source>Amulets</source>
        <translation>ताईत</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>नवीनतम</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>पाठपुरावा</translation>
    </message>
</context>
<context>
    <name>ClientPage</name>
    <message>
        <source>Follow &amp;up on</source>
        <translation>या दिवशी पाठपुरावा करा (&amp;U)</translation>
    </message>
    <message>
        <source>Follow-up date</source>
        <translation>पाठपुराव्याची तारीख</translation>
    </message>
    <message>
        <source>P&amp;hone:</source>
        <translation>फोन (&amp;H):</translation>
    </message>
    <message>
        <source>E-&amp;mail:</source>
        <translation>ई-मेल (&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>टिपा (&amp;N):</translation>
    </message>
    <message>
        <source>Amulets of the client</source>
        <translation>ग्राहकाचे ताईत</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>उघडा (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Print cards...</source>
        <translation>कार्डे प्रिंट करा (&amp;P)...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>PDF म्हणून जतन करा (&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटवा (&amp;D)</translation>
    </message>
    <message>
        <source>E-mail to &amp;client...</source>
        <translation>ग्राहकाला ई-मेल करा (&amp;C)...</translation>
    </message>
    <message>
        <source>%1, born %2, and %3, born %4</source>
        <translation>%1, जन्म %2, आणि %3, जन्म %4</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, जन्म %2</translation>
    </message>
    <message>
        <source>Cannot make a folder for the e-mail&apos;s attachment: %1</source>
        <translation>ई-मेलच्या जोडणीसाठी फोल्डर बनवता आले नाही: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 आणि %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%2 साठी %1</translation>
    </message>
    <message>
        <source>E-mail needs xdg-email (package xdg-utils) and a mail program set as the desktop&apos;s default.</source>
        <translation>ई-मेलसाठी xdg-email (पॅकेज xdg-utils) आणि डेस्कटॉपचा डीफॉल्ट म्हणून निवडलेला मेल प्रोग्राम लागतो.</translation>
    </message>
    <message>
        <source>xdg-email could not open a new message (exit code %1).</source>
        <translation>xdg-email नवीन संदेश उघडू शकला नाही (निर्गम कोड %1).</translation>
    </message>
    <message>
        <source>Sent %1 by e-mail on %2.</source>
        <translation>%2 रोजी %1 ई-मेलने पाठवले.</translation>
    </message>
    <message>
        <source>This client&apos;s details were changed at another desk after you opened them.</source>
        <translation>तुम्ही उघडल्यानंतर या ग्राहकाचा तपशील दुसऱ्या डेस्कवर बदलला गेला.</translation>
    </message>
    <message>
        <source>Keep the other desk&apos;s version, or overwrite it with yours?</source>
        <translation>दुसऱ्या डेस्कची आवृत्ती ठेवायची, की तिच्यावर तुमची आवृत्ती लिहायची?</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>फोन: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>ई-मेल: %1</translation>
    </message>
    <message>
        <source>Follow up on %1</source>
        <translation>%1 रोजी पाठपुरावा</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>टिपा:</translation>
    </message>
    <message>
        <source>&amp;Keep the other desk&apos;s version</source>
        <translation>दुसऱ्या डेस्कची आवृत्ती ठेवा (&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Overwrite with yours</source>
        <translation>तुमची आवृत्ती लिहा (&amp;O)</translation>
    </message>
</context>
<context>
    <name>ClientSearch</name>
    <message numerus="yes">
        <source>The server did not answer within %n seconds.</source>
        <translation>
            <numerusform>सर्व्हरने %n सेकंदात उत्तर दिले नाही.</numerusform>
            <numerusform>सर्व्हरने %n सेकंदांत उत्तर दिले नाही.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientsWindow</name>
    <message>
        <source>The square of this entry could not be made again from its inputs: the window shows what they make now</source>
        <translation>या नोंदीचा चौरस तिच्या इनपुटमधून पुन्हा बनवता आला नाही: विंडो त्यांच्यापासून आता जे बनते ते दाखवते</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>शोधा (&amp;S):</translation>
    </message>
    <message>
        <source>Name, partner, notes, phone, e-mail or date</source>
        <translation>नाव, जोडीदार, टिपा, फोन, ई-मेल किंवा तारीख</translation>
    </message>
    <message>
        <source>Damage in the client book</source>
        <translation>ग्राहक पुस्तिकेत बिघाड</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटवा (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>निर्यात करा (&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>आयात करा (&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Back up client book...</source>
        <translation>ग्राहक पुस्तिकेचा बॅकअप घ्या (&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore client book...</source>
        <translation>ग्राहक पुस्तिका पुनर्संचयित करा (&amp;R)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करा</translation>
    </message>
    <message>
        <source>&amp;Print cards...</source>
        <translation>कार्डे प्रिंट करा (&amp;P)...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>PDF म्हणून जतन करा (&amp;F)...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems</source>
        <translation>
            <numerusform>आणि आणखी %n समस्या</numerusform>
            <numerusform>आणि आणखी %n समस्या</numerusform>
        </translation>
    </message>
    <message>
        <source>The client book %1 is damaged. The clients it can still read are listed; a backup brings back the rest.
%2</source>
        <translation>ग्राहक पुस्तिका %1 खराब झाली आहे. जे ग्राहक अजूनही वाचता येतात ते यादीत आहेत; बाकीचे बॅकअपमधून परत येतात.
%2</translation>
    </message>
    <message>
        <source>No clients match &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; शी कोणताही ग्राहक जुळत नाही.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n clients from the client book for good?</source>
        <translation>
            <numerusform>ग्राहक पुस्तिकेतून %n ग्राहक कायमचा हटवायचा?</numerusform>
            <numerusform>ग्राहक पुस्तिकेतून %n ग्राहक कायमचे हटवायचे?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Their %n amulets go with them.</source>
        <translation>
            <numerusform>त्यांचा %n ताईतही हटवला जाईल.</numerusform>
            <numerusform>त्यांचे %n ताईतही हटवले जातील.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 आणि %2</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> आणि आणखी %n</numerusform>
            <numerusform> आणि आणखी %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries of %1 from the client book for good?</source>
        <translation>
            <numerusform>ग्राहक पुस्तिकेतून %1 ची %n नोंद कायमची हटवायची?</numerusform>
            <numerusform>ग्राहक पुस्तिकेतून %1 च्या %n नोंदी कायमच्या हटवायच्या?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export clients</source>
        <translation>ग्राहक निर्यात करा</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV फायली (*.csv)</translation>
    </message>
    <message>
        <source>Import clients</source>
        <translation>ग्राहक आयात करा</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV फायली (*.csv);;सर्व फायली (*)</translation>
    </message>
    <message>
        <source>The import&apos;s report cannot be written: %1</source>
        <translation>आयातीचा अहवाल लिहिता येत नाही: %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 वाचता येत नाही: %2</translation>
    </message>
    <message>
        <source>Importing clients...</source>
        <translation>ग्राहक आयात करत आहे...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>Importing clients... Rows read: %1</source>
        <translation>ग्राहक आयात करत आहे... वाचलेल्या ओळी: %1</translation>
    </message>
    <message>
        <source>%1 more refused rows are in the full report.</source>
        <translation>आणखी %1 नाकारलेल्या ओळी पूर्ण अहवालात आहेत.</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>अहवाल जतन करा...</translation>
    </message>
    <message>
        <source>Save import report</source>
        <translation>आयात अहवाल जतन करा</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>आयात अहवाल</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>मजकूर फायली (*.txt)</translation>
    </message>
    <message>
        <source>Client amulets</source>
        <translation>ग्राहकांचे ताईत</translation>
    </message>
    <message>
        <source>Making the cards...</source>
        <translation>कार्डे बनवत आहे...</translation>
    </message>
    <message>
        <source>Back up client book</source>
        <translation>ग्राहक पुस्तिकेचा बॅकअप घ्या</translation>
    </message>
    <message>
        <source>Amuletta client book %1</source>
        <translation>Amuletta ग्राहक पुस्तिका %1</translation>
    </message>
    <message>
        <source>Client books (*.sqlite)</source>
        <translation>ग्राहक पुस्तिका (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore client book</source>
        <translation>ग्राहक पुस्तिका पुनर्संचयित करा</translation>
    </message>
    <message>
        <source>Client books (*.sqlite);;All files (*)</source>
        <translation>ग्राहक पुस्तिका (*.sqlite);;सर्व फायली (*)</translation>
    </message>
    <message>
        <source>Replace the client book with %1? The current book is kept in %2.</source>
        <translation>ग्राहक पुस्तिका %1 ने बदलायची? सध्याची पुस्तिका %2 मध्ये ठेवली जाईल.</translation>
    </message>
    <message>
        <source>The client book was restored from %1. The book it replaced is kept as %2.</source>
        <translation>ग्राहक पुस्तिका %1 मधून पुनर्संचयित केली. तिच्या जागी असलेली पुस्तिका %2 म्हणून ठेवली आहे.</translation>
    </message>
    <message>
        <source>Amulets waiting for the server</source>
        <translation>सर्व्हरची वाट पाहणारे ताईत</translation>
    </message>
    <message>
        <source>&amp;Copy this computer&apos;s book to the server...</source>
        <translation>या संगणकाची पुस्तिका सर्व्हरवर कॉपी करा (&amp;C)...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for the server: %n amulets kept on this computer until it answers.</source>
        <translation>
            <numerusform>सर्व्हरची प्रतीक्षा: सर्व्हर उत्तर देईपर्यंत %n ताईत या संगणकावर ठेवला आहे.</numerusform>
            <numerusform>सर्व्हरची प्रतीक्षा: सर्व्हर उत्तर देईपर्यंत %n ताईत या संगणकावर ठेवले आहेत.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, made %3</source>
        <translation>%1: %2, %3 रोजी बनवला</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>आणि आणखी %n</numerusform>
            <numerusform>आणि आणखी %n</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no client book on this computer to copy (%1).</source>
        <translation>या संगणकावर कॉपी करण्यासाठी कोणतीही ग्राहक पुस्तिका नाही (%1).</translation>
    </message>
    <message>
        <source>Copy every amulet of the client book on this computer (%1) to the server&apos;s book %2? Amulets the server holds already are not copied again.</source>
        <translation>या संगणकावरील ग्राहक पुस्तिकेचा (%1) प्रत्येक ताईत सर्व्हरच्या पुस्तिकेत %2 कॉपी करायचा? सर्व्हरकडे आधीच असलेले ताईत पुन्हा कॉपी होणार नाहीत.</translation>
    </message>
    <message>
        <source>Copying amulets to the server...</source>
        <translation>ताईत सर्व्हरवर कॉपी होत आहेत...</translation>
    </message>
    <message>
        <source>Copying amulets to the server... %1 read</source>
        <translation>ताईत सर्व्हरवर कॉपी होत आहेत... %1 वाचले</translation>
    </message>
    <message>
        <source>%1 amulets copied, %2 already on the server.</source>
        <translation>%1 ताईत कॉपी झाले, %2 आधीच सर्व्हरवर आहेत.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 / %2 rows</source>
        <translation>%1 / %2 ओळी</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 ओळी</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ओळ %1: %2</translation>
    </message>
    <message>
        <source>The amulets went out, but they were not kept in the client book. %1</source>
        <translation>ताईत बनले, पण ते ग्राहक पुस्तिकेत नोंदवले गेले नाहीत. %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 वाचता येत नाही: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: it is not a folder.</source>
        <translation>%1 मध्ये लिहिता येत नाही: ते फोल्डर नाही.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>फोल्डर %1 बनवता येत नाही: %2.</translation>
    </message>
    <message>
        <source>The CSV input has no rows.</source>
        <translation>CSV इनपुटमध्ये एकही ओळ नाही.</translation>
    </message>
    <message>
        <source> sideways</source>
        <translation> आडवे</translation>
    </message>
    <message>
        <source>; %1; %2 x %3 mm; %4 x %5</source>
        <translation>; %1; %2 x %3 मिमी; %4 x %5</translation>
    </message>
    <message>
        <source>; the printer&apos;s paper</source>
        <translation>; प्रिंटरचा कागद</translation>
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
        <translation>यंत्र ताईत बनवतो: एक नाव आणि जन्मतारीख यांवरून, किंवा अशा दोहोंवरून, चार-गुणिले-चार जादुई चौरस.
पर्यायांशिवाय तो आपली विंडो उघडतो. --pdf किंवा --print सह तो विंडोशिवाय ताईत बनवतो:
  Amuletta --pdf Anna.pdf --name Anna --date 12/5/1975
  Amuletta --print --name Anna --date 12/5/1975 --partner Ben --partner-date 1/1/1980
  Amuletta --batch clients.csv --pdf cards.pdf --cards-per-page fit
  Amuletta --batch - --pdf-dir amulets &lt; clients.csv
CSV फाइलची पहिली ओळ तिच्या स्तंभांची नावे सांगते: name आणि date (D/M/Y) आवश्यक आहेत; partner, partner_date, box4 आणि title ऐच्छिक आहेत.
निर्गम स्थिती: 0 पूर्ण झाले, 1 चुकीचे पर्याय, 2 एखादे इनपुट नाकारले, 3 एखादी फाइल किंवा प्रिंटर अयशस्वी.
Qt चे मानक पर्याय, जसे -platform आणि -style, देखील स्वीकारले जातात.</translation>
    </message>
    <message>
        <source>Write the amulet as a PDF file.</source>
        <translation>ताईत PDF फाइल म्हणून लिहा.</translation>
    </message>
    <message>
        <source>Print the amulet on the default printer.</source>
        <translation>ताईत डीफॉल्ट प्रिंटरवर प्रिंट करा.</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>व्यक्तीचे नाव.</translation>
    </message>
    <message>
        <source>The person&apos;s birth date.</source>
        <translation>व्यक्तीची जन्मतारीख.</translation>
    </message>
    <message>
        <source>The partner&apos;s name (a composite amulet).</source>
        <translation>जोडीदाराचे नाव (संयुक्त ताईत).</translation>
    </message>
    <message>
        <source>The partner&apos;s birth date.</source>
        <translation>जोडीदाराची जन्मतारीख.</translation>
    </message>
    <message>
        <source>A number of your own for box 4.</source>
        <translation>घर 4 साठी तुमची स्वतःची संख्या.</translation>
    </message>
    <message>
        <source>The title printed on the card.</source>
        <translation>कार्डवर छापले जाणारे शीर्षक.</translation>
    </message>
    <message>
        <source>Make one amulet per row of a CSV file (- for standard input).</source>
        <translation>CSV फाइलच्या प्रत्येक ओळीतून एक ताईत बनवा (मानक इनपुटसाठी -).</translation>
    </message>
    <message>
        <source>With --batch: write one PDF file per row into this folder.</source>
        <translation>--batch सह: प्रत्येक ओळीसाठी एक PDF फाइल या फोल्डरमध्ये लिहा.</translation>
    </message>
    <message>
        <source>With --batch: one card per page (1, the default) or as many as fit, with cut marks (the stocks one and fit).</source>
        <translation>--batch सह: प्रति पान एक कार्ड (1, डीफॉल्ट) किंवा मावतील तितकी, कापण्याच्या खुणांसह (कार्ड शीट one आणि fit).</translation>
    </message>
    <message>
        <source>The card stock the cards are printed on (see --list-stocks).</source>
        <translation>ज्या कार्ड शीटवर कार्डे छापली जातात ती (पाहा --list-stocks).</translation>
    </message>
    <message>
        <source>The card: the square over its captions (sheet, the default) or beside them (wallet).</source>
        <translation>कार्ड: चौरस त्याच्या मथळ्यांच्या वर (sheet, डीफॉल्ट) किंवा त्यांच्या बाजूला (wallet).</translation>
    </message>
    <message>
        <source>Start at this position of the first sheet (from 1).</source>
        <translation>पहिल्या शीटच्या या स्थानापासून सुरू करा (1 पासून).</translation>
    </message>
    <message>
        <source>Copies of each card (1 to 1000).</source>
        <translation>प्रत्येक कार्डाच्या प्रती (1 ते 1000).</translation>
    </message>
    <message>
        <source>Print the practitioner&apos;s details on the back of each sheet, for two-sided printing.</source>
        <translation>दोन्ही बाजूंच्या छपाईसाठी प्रत्येक शीटच्या मागे साधकाचा तपशील छापा.</translation>
    </message>
    <message>
        <source>List the card stocks and end.</source>
        <translation>कार्ड शीटची यादी दाखवा आणि थांबा.</translation>
    </message>
    <message>
        <source>Do not keep the amulets in the client book.</source>
        <translation>ताईत ग्राहक पुस्तिकेत नोंदवू नका.</translation>
    </message>
    <message>
        <source>Write a backup of the client book and end.</source>
        <translation>ग्राहक पुस्तिकेचा बॅकअप लिहा आणि थांबा.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>अनपेक्षित आर्ग्युमेंट &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--backup goes alone.</source>
        <translation>--backup एकटाच दिला जातो.</translation>
    </message>
    <message>
        <source>--backup needs a file name.</source>
        <translation>--backup ला फाइलचे नाव हवे.</translation>
    </message>
    <message>
        <source>Say where the amulets go: --pdf FILE, --print or, with --batch, --pdf-dir DIR.</source>
        <translation>ताईत कुठे जावेत ते सांगा: --pdf FILE, --print किंवा, --batch सह, --pdf-dir DIR.</translation>
    </message>
    <message>
        <source>Give only one of --pdf, --print and --pdf-dir.</source>
        <translation>--pdf, --print आणि --pdf-dir यांपैकी फक्त एकच द्या.</translation>
    </message>
    <message>
        <source>--pdf needs a file name.</source>
        <translation>--pdf ला फाइलचे नाव हवे.</translation>
    </message>
    <message>
        <source>--pdf-dir needs a folder.</source>
        <translation>--pdf-dir ला फोल्डर हवा.</translation>
    </message>
    <message>
        <source>--batch needs a CSV file, or - for standard input.</source>
        <translation>--batch ला CSV फाइल हवी, किंवा मानक इनपुटसाठी -.</translation>
    </message>
    <message>
        <source>--batch takes the amulets from its CSV file: --name, --date, --partner, --partner-date, --box4 and --title do not go with it.</source>
        <translation>--batch ताईत आपल्या CSV फाइलमधून घेतो: --name, --date, --partner, --partner-date, --box4 आणि --title त्याच्यासोबत चालत नाहीत.</translation>
    </message>
    <message>
        <source>--pdf-dir goes with --batch; for one amulet give --pdf FILE.</source>
        <translation>--pdf-dir हा --batch सोबत चालतो; एका ताइतासाठी --pdf FILE द्या.</translation>
    </message>
    <message>
        <source>--cards-per-page goes with --batch.</source>
        <translation>--cards-per-page हा --batch सोबत चालतो.</translation>
    </message>
    <message>
        <source>--date is needed.</source>
        <translation>--date आवश्यक आहे.</translation>
    </message>
    <message>
        <source>--cards-per-page takes fit or 1.</source>
        <translation>--cards-per-page ला fit किंवा 1 द्या.</translation>
    </message>
    <message>
        <source>--pdf-dir makes one card per file; --cards-per-page does not go with it.</source>
        <translation>--pdf-dir प्रत्येक फाइलमध्ये एक कार्ड बनवतो; --cards-per-page त्याच्यासोबत चालत नाही.</translation>
    </message>
    <message>
        <source>Give only one of --cards-per-page and --stock.</source>
        <translation>--cards-per-page आणि --stock यांपैकी फक्त एकच द्या.</translation>
    </message>
    <message>
        <source>--pdf-dir makes one amulet per file; --stock, --layout, --start, --copies and --back do not go with it.</source>
        <translation>--pdf-dir प्रत्येक फाइलमध्ये एक ताईत बनवतो; --stock, --layout, --start, --copies आणि --back त्याच्यासोबत चालत नाहीत.</translation>
    </message>
    <message>
        <source>There is no card stock &apos;%1&apos;; --list-stocks lists them.</source>
        <translation>&apos;%1&apos; नावाची कार्ड शीट नाही; --list-stocks त्यांची यादी देतो.</translation>
    </message>
    <message>
        <source>--layout takes sheet or wallet.</source>
        <translation>--layout ला sheet किंवा wallet द्या.</translation>
    </message>
    <message>
        <source>--start takes a position from 1 to %1 on this stock.</source>
        <translation>--start ला या कार्ड शीटवरील 1 ते %1 पर्यंतचे स्थान द्या.</translation>
    </message>
    <message>
        <source>--copies takes a number from 1 to 1000.</source>
        <translation>--copies ला 1 ते 1000 पर्यंतची संख्या द्या.</translation>
    </message>
    <message>
        <source>The amulets are kept in the client book Preferences chose, or in the one --book names for this run:
  Amuletta --book postgresql://desk@books.example.org/clients --pdf Anna.pdf --name Anna --date 12/5/1975
A server book&apos;s password is read from the environment variable AMULETTA_BOOK_PASSWORD, else from the desktop&apos;s keyring; it is never given on the command line.</source>
        <translation>ताईत प्राधान्यांमध्ये निवडलेल्या ग्राहक पुस्तिकेत ठेवले जातात, किंवा या वेळेसाठी --book ज्या पुस्तिकेचे नाव देते तिच्यात:
  Amuletta --book postgresql://desk@books.example.org/clients --pdf Anna.pdf --name Anna --date 12/5/1975
सर्व्हरवरील पुस्तिकेचा पासवर्ड AMULETTA_BOOK_PASSWORD या पर्यावरण चलातून, नाहीतर डेस्कटॉपच्या कीरिंगमधून वाचला जातो; तो कमांड लाइनवर कधीच दिला जात नाही.</translation>
    </message>
    <message>
        <source>The client book of this run: an SQLite file, or a server as postgresql://user@host[:port]/database.</source>
        <translation>या वेळेची ग्राहक पुस्तिका: एक SQLite फाइल, किंवा postgresql://user@host[:port]/database या रूपात एक सर्व्हर.</translation>
    </message>
    <message>
        <source>--book cannot use &apos;%1&apos;: %2.</source>
        <translation>--book &apos;%1&apos; वापरू शकत नाही: %2.</translation>
    </message>
    <message>
        <source>Give only one of --book and --no-book.</source>
        <translation>--book आणि --no-book यांपैकी फक्त एकच द्या.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The input cannot be read: %1</source>
        <translation>इनपुट वाचता येत नाही: %1</translation>
    </message>
    <message>
        <source>The row has more than %1 fields.</source>
        <translation>ओळीत %1 पेक्षा जास्त फील्ड आहेत.</translation>
    </message>
    <message>
        <source>The text is not valid UTF-8.</source>
        <translation>मजकूर वैध UTF-8 नाही.</translation>
    </message>
    <message>
        <source>A quoted field is not closed before the end of the input.</source>
        <translation>अवतरण चिन्हांतील एक फील्ड इनपुट संपण्यापूर्वी बंद झालेले नाही.</translation>
    </message>
    <message>
        <source>The row contains a NUL byte.</source>
        <translation>ओळीत एक NUL बाइट आहे.</translation>
    </message>
    <message>
        <source>The row is longer than %1 bytes.</source>
        <translation>ओळ %1 बाइटपेक्षा लांब आहे.</translation>
    </message>
    <message>
        <source>A closing quote is followed by text before the next comma.</source>
        <translation>बंद करणाऱ्या अवतरण चिन्हानंतर पुढच्या स्वल्पविरामापूर्वी मजकूर आहे.</translation>
    </message>
</context>
<context>
    <name>DefaultPrinter</name>
    <message>
        <source>The print server stopped while the job was sent</source>
        <translation>काम पाठवत असताना प्रिंट सर्व्हर थांबला</translation>
    </message>
    <message>
        <source>The print server is not running</source>
        <translation>प्रिंट सर्व्हर चालू नाही</translation>
    </message>
    <message>
        <source>The print server does not answer</source>
        <translation>प्रिंट सर्व्हर उत्तर देत नाही</translation>
    </message>
    <message>
        <source>The printer refused the print job: %1</source>
        <translation>प्रिंटरने प्रिंटचे काम नाकारले: %1</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Unknown error</source>
        <translation>अज्ञात त्रुटी</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 लिहिता येत नाही: %2</translation>
    </message>
</context>
<context>
    <name>FreeFileName</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 लिहिता येत नाही: %2</translation>
    </message>
    <message>
        <source>No free file name for %1 in %2</source>
        <translation>%2 मध्ये %1 साठी मोकळे फाइल नाव नाही</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Unexpected error</source>
        <translation>अनपेक्षित त्रुटी</translation>
    </message>
</context>
<context>
    <name>HowItWorksWindow</name>
    <message>
        <source>Row</source>
        <translation>ओळ</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>स्तंभ</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>कर्ण</translation>
    </message>
    <message>
        <source>Corner quarter</source>
        <translation>कोपऱ्याचा चतुर्थांश</translation>
    </message>
    <message>
        <source>Centre block</source>
        <translation>मधला खंड</translation>
    </message>
    <message>
        <source>The four corners</source>
        <translation>चारही कोपरे</translation>
    </message>
    <message>
        <source>Broken diagonal</source>
        <translation>तुटलेला कर्ण</translation>
    </message>
    <message>
        <source>Edge block</source>
        <translation>कडेचा खंड</translation>
    </message>
    <message>
        <source>Wrapped block</source>
        <translation>कडेवरून वळलेला खंड</translation>
    </message>
    <message>
        <source>Spaced block</source>
        <translation>अंतर असलेला खंड</translation>
    </message>
    <message>
        <source>Split pairs</source>
        <translation>विभागलेल्या जोड्या</translation>
    </message>
    <message>
        <source>Half columns</source>
        <translation>अर्धे स्तंभ</translation>
    </message>
    <message>
        <source>Scattered group</source>
        <translation>विखुरलेला गट</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>boxes %1, %2, %3 and %4</source>
        <translation>घरे %1, %2, %3 आणि %4</translation>
    </message>
    <message>
        <source>The day %1, the month %2, the year %3 and the century %4, written one after the other, give %5.</source>
        <translation>दिवस %1, महिना %2, वर्ष %3 आणि शतक %4 एकापुढे एक लिहिल्यावर %5 मिळते.</translation>
    </message>
    <message>
        <source>Its digits add up to %1.</source>
        <translation>त्याच्या अंकांची बेरीज %1 आहे.</translation>
    </message>
    <message>
        <source>Read as one number it is %1.</source>
        <translation>एक संख्या म्हणून वाचल्यास ती %1 आहे.</translation>
    </message>
    <message>
        <source>Taking away 9 while the number is above 9: %1.</source>
        <translation>संख्या 9 पेक्षा मोठी असेपर्यंत 9 वजा केल्यावर: %1.</translation>
    </message>
    <message>
        <source>Taking away 9 while the number is above 9 leaves %1.</source>
        <translation>संख्या 9 पेक्षा मोठी असेपर्यंत 9 वजा केल्यावर %1 उरते.</translation>
    </message>
    <message>
        <source>The date root is %1.</source>
        <translation>तारीख-मूलांक %1 आहे.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>हे कसे काम करते</translation>
    </message>
    <message>
        <source>How the square is made</source>
        <translation>चौरस कसा बनतो</translation>
    </message>
    <message>
        <source>Groups of four boxes</source>
        <translation>चार घरांचे गट</translation>
    </message>
    <message>
        <source>There is no square yet. Type a name and a birth date and press Calculate; this window then shows how the square is made.</source>
        <translation>अजून चौरस नाही. नाव आणि जन्मतारीख लिहा आणि गणना करा दाबा; मग ही विंडो चौरस कसा बनतो ते दाखवेल.</translation>
    </message>
    <message>
        <source>The square on show is out of date: the name, a date, the mode or the title changed after it was made. Press Calculate to make it again. Until then only its groups are shown.</source>
        <translation>दाखवलेला चौरस जुना आहे: तो बनल्यानंतर नाव, एखादी तारीख, मोड किंवा शीर्षक बदलले. तो पुन्हा बनवण्यासाठी गणना करा दाबा. तोपर्यंत फक्त त्याचे गट दाखवले जातील.</translation>
    </message>
    <message>
        <source>The square on show, made from the name and dates as they read now.</source>
        <translation>दाखवलेला चौरस, नाव आणि तारखा आता जशा आहेत त्यांवरून बनलेला.</translation>
    </message>
    <message>
        <source>Date root</source>
        <translation>तारीख-मूलांक</translation>
    </message>
    <message>
        <source>Base row: boxes 1 to 4</source>
        <translation>मूळ ओळ: घरे 1 ते 4</translation>
    </message>
    <message>
        <source>Box 1 is the month (%1), box 2 the day (%2), box 3 the year in its century (%3).</source>
        <translation>घर 1 म्हणजे महिना (%1), घर 2 म्हणजे दिवस (%2), घर 3 म्हणजे शतकातील वर्ष (%3).</translation>
    </message>
    <message>
        <source>Box 4 is the date root (%1).</source>
        <translation>घर 4 म्हणजे तारीख-मूलांक (%1).</translation>
    </message>
    <message>
        <source>Box 4 holds %1, a number of your own put in with Insert, in place of the date root %2.</source>
        <translation>घर 4 मध्ये तारीख-मूलांक %2 ऐवजी %1 आहे: घाला बटणाने घातलेली तुमची स्वतःची संख्या.</translation>
    </message>
    <message>
        <source>Date root of %1</source>
        <translation>%1 चा तारीख-मूलांक</translation>
    </message>
    <message>
        <source>Each box is the sum of both people&apos;s values: box 1 the months, %1 + %2 = %3; box 2 the days, %4 + %5 = %6; box 3 the years, %7 + %8 = %9.</source>
        <translation>प्रत्येक घर म्हणजे दोन्ही व्यक्तींच्या मूल्यांची बेरीज: घर 1 महिन्यांची, %1 + %2 = %3; घर 2 दिवसांची, %4 + %5 = %6; घर 3 वर्षांची, %7 + %8 = %9.</translation>
    </message>
    <message>
        <source>Box 4 is the sum of the date roots, %1 + %2 = %3, not reduced again.</source>
        <translation>घर 4 म्हणजे तारीख-मूलांकांची बेरीज, %1 + %2 = %3, जी पुन्हा कमी केली जात नाही.</translation>
    </message>
    <message>
        <source>Box 4 holds %1, a number of your own put in with Insert, in place of the sum of the date roots %2.</source>
        <translation>घर 4 मध्ये तारीख-मूलांकांच्या बेरजेऐवजी (%2) %1 आहे: घाला बटणाने घातलेली तुमची स्वतःची संख्या.</translation>
    </message>
    <message>
        <source>Boxes 5 to 16: offset step %1</source>
        <translation>घरे 5 ते 16: अंतर-पायरी %1</translation>
    </message>
    <message>
        <source>Each box is a box of the base row plus or minus a multiple of the offset step: 1 for one person, 2 for two, and 1 again after Insert.</source>
        <translation>प्रत्येक घर म्हणजे मूळ ओळीतील एखादे घर अधिक किंवा उणे अंतर-पायरीची एखादी पट: एका व्यक्तीसाठी 1, दोघांसाठी 2, आणि घाला बटणानंतर पुन्हा 1.</translation>
    </message>
    <message>
        <source>Box %1 = box %2 %3 = %4</source>
        <translation>घर %1 = घर %2 %3 = %4</translation>
    </message>
    <message>
        <source>Boxes 5 to 16 do not follow from boxes 1 to 4 with either offset step.</source>
        <translation>घरे 5 ते 16 कोणत्याही अंतर-पायरीने घरे 1 ते 4 पासून मिळत नाहीत.</translation>
    </message>
    <message>
        <source>Magic sum and &quot;Added&quot;</source>
        <translation>जादुई बेरीज आणि &quot;बेरीज&quot;</translation>
    </message>
    <message>
        <source>Boxes 1 to 4 add up to %1 = %2, the magic sum.</source>
        <translation>घरे 1 ते 4 यांची बेरीज %1 = %2 आहे, हीच जादुई बेरीज.</translation>
    </message>
    <message>
        <source>&quot;Added&quot; is the magic sum with 9 taken away while it is above 9: %1.</source>
        <translation>&quot;बेरीज&quot; म्हणजे जादुई बेरीज, ती 9 पेक्षा मोठी असेपर्यंत तिच्यातून 9 वजा करून: %1.</translation>
    </message>
    <message numerus="yes">
        <source>These numbers stand in more than one box: %1.</source>
        <translation>
            <numerusform>ही संख्या एकापेक्षा जास्त घरांत आहे: %1.</numerusform>
            <numerusform>या संख्या एकापेक्षा जास्त घरांत आहेत: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>box %1 (%2)</source>
        <translation>घर %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>These boxes hold a negative number: %1.</source>
        <translation>
            <numerusform>या घरात ऋण संख्या आहे: %1.</numerusform>
            <numerusform>या घरांत ऋण संख्या आहेत: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>टिपा</translation>
    </message>
    <message>
        <source>All %1 groups of four boxes below add up to the magic sum %2. Select one to mark its boxes on the square.</source>
        <translation>खालील चार घरांच्या सर्व %1 गटांची बेरीज जादुई बेरीज %2 आहे. चौरसावर एखाद्या गटाची घरे खूण करून दाखवण्यासाठी तो गट निवडा.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 groups of four boxes below add up to the magic sum %2; the others are marked. Select one to mark its boxes on the square.</source>
        <translation>
            <numerusform>खालील चार घरांच्या %1 गटांपैकी %n गटाची बेरीज जादुई बेरीज %2 आहे; बाकीच्यांवर खूण केली आहे. चौरसावर एखाद्या गटाची घरे खूण करून दाखवण्यासाठी तो गट निवडा.</numerusform>
            <numerusform>खालील चार घरांच्या %1 गटांपैकी %n गटांची बेरीज जादुई बेरीज %2 आहे; बाकीच्यांवर खूण केली आहे. चौरसावर एखाद्या गटाची घरे खूण करून दाखवण्यासाठी तो गट निवडा.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2: %3 = %4</source>
        <translation>%1: %2: %3 = %4</translation>
    </message>
    <message>
        <source>%1, not the magic sum</source>
        <translation>%1, जादुई बेरीज नाही</translation>
    </message>
    <message>
        <source>Select a group to mark its boxes on the square.</source>
        <translation>चौरसावर एखाद्या गटाची घरे खूण करून दाखवण्यासाठी तो गट निवडा.</translation>
    </message>
    <message>
        <source>Marked on the square: %1, %2.</source>
        <translation>चौरसावर खूण केलेले: %1, %2.</translation>
    </message>
</context>
<context>
    <name>InputProblem</name>
    <message>
        <source>Please enter name.</source>
        <translation>कृपया नाव भरा.</translation>
    </message>
    <message>
        <source>Please enter birth day.</source>
        <translation>कृपया जन्माचा दिवस भरा.</translation>
    </message>
    <message>
        <source>Please enter birth month.</source>
        <translation>कृपया जन्माचा महिना भरा.</translation>
    </message>
    <message>
        <source>Please enter birth year.</source>
        <translation>कृपया जन्माचे वर्ष भरा.</translation>
    </message>
    <message>
        <source>Please enter a valid birth day.</source>
        <translation>कृपया जन्माचा वैध दिवस भरा.</translation>
    </message>
    <message>
        <source>Please enter a valid birth month.</source>
        <translation>कृपया जन्माचा वैध महिना भरा.</translation>
    </message>
    <message>
        <source>Please enter a valid birth year.</source>
        <translation>कृपया जन्माचे वैध वर्ष भरा.</translation>
    </message>
    <message>
        <source>Please enter partners name.</source>
        <translation>कृपया जोडीदाराचे नाव भरा.</translation>
    </message>
    <message>
        <source>Please enter partners birth day.</source>
        <translation>कृपया जोडीदाराच्या जन्माचा दिवस भरा.</translation>
    </message>
    <message>
        <source>Please enter partners birth month.</source>
        <translation>कृपया जोडीदाराच्या जन्माचा महिना भरा.</translation>
    </message>
    <message>
        <source>Please enter partners birth year.</source>
        <translation>कृपया जोडीदाराच्या जन्माचे वर्ष भरा.</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth day.</source>
        <translation>कृपया जोडीदाराच्या जन्माचा वैध दिवस भरा.</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth month.</source>
        <translation>कृपया जोडीदाराच्या जन्माचा वैध महिना भरा.</translation>
    </message>
    <message>
        <source>Please enter a valid partners birth year.</source>
        <translation>कृपया जोडीदाराच्या जन्माचे वैध वर्ष भरा.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; हे वैध पूर्णांक मूल्य नाही</translation>
    </message>
    <message>
        <source>Please enter number, or press cancel.</source>
        <translation>कृपया संख्या भरा, किंवा रद्द करा दाबा.</translation>
    </message>
</context>
<context>
    <name>Libpq</name>
    <message>
        <source>it has no function %1</source>
        <translation>तिच्यात फंक्शन %1 नाही</translation>
    </message>
    <message>
        <source>Cannot use PostgreSQL&apos;s client library %1: %2</source>
        <translation>PostgreSQL ची क्लायंट लायब्ररी %1 वापरता येत नाही: %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
</context>
<context>
    <name>PdfPrintTarget</name>
    <message>
        <source>Cannot write %1: the PDF writer did not start</source>
        <translation>%1 लिहिता येत नाही: PDF लेखक सुरू झाला नाही</translation>
    </message>
</context>
<context>
    <name>PdfSaveName</name>
    <message>
        <source>Save as PDF</source>
        <translation>PDF म्हणून जतन करा</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फायली (*.pdf)</translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation>कृपया फाइलसाठी नाव लिहा</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>प्राधान्ये</translation>
    </message>
    <message>
        <source>Telephone, e-mail or address</source>
        <translation>फोन, ई-मेल किंवा पत्ता</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>निवडा (&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>काढा (&amp;R)</translation>
    </message>
    <message>
        <source>https://...</source>
        <translation>https://...</translation>
    </message>
    <message>
        <source>&amp;Show name and contact under single amulets</source>
        <translation>एकेकट्या ताइतांखाली नाव आणि संपर्क दाखवा (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>नाव (&amp;N):</translation>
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
        <translation>QR कोडसाठी दुवा (&amp;L):</translation>
    </message>
    <message>
        <source>Shown on the back of cards:</source>
        <translation>कार्डांच्या मागे दाखवले जाते:</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>लोगो निवडा</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>चित्रे (*.png *.svg)</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>लोगो नाही</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>वाचता येत नाही</translation>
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
        <translation>भाषेचे अंक (०-९)</translation>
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
        <translation>याच संगणकावर (&amp;M)</translation>
    </message>
    <message>
        <source>On a PostgreSQL ser&amp;ver</source>
        <translation>PostgreSQL सर्व्हरवर (&amp;V)</translation>
    </message>
    <message>
        <source>Name or address, or a socket folder</source>
        <translation>नाव किंवा पत्ता, किंवा सॉकेट फोल्डर</translation>
    </message>
    <message>
        <source>Kept in the desktop&apos;s keyring</source>
        <translation>डेस्कटॉपच्या कीरिंगमध्ये ठेवला जातो</translation>
    </message>
    <message>
        <source>The connection is encrypted with TLS, which the server must offer, unless the host is this computer (a socket folder, localhost or a loopback address).</source>
        <translation>जोडणी TLS ने कूटबद्ध होते, जे सर्व्हरने द्यायला हवे, जोपर्यंत होस्ट हाच संगणक नाही (सॉकेट फोल्डर, localhost किंवा लूपबॅक पत्ता).</translation>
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
        <translation>वापरकर्ता (&amp;U):</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>पासवर्ड (&amp;W):</translation>
    </message>
    <message>
        <source>The client book on a server needs the server&apos;s host, the database and the user. Fill them in, or choose the book on this computer.</source>
        <translation>सर्व्हरवरील ग्राहक पुस्तिकेसाठी सर्व्हरचा होस्ट, डेटाबेस आणि वापरकर्ता हवे. ते भरा, किंवा याच संगणकावरील पुस्तिका निवडा.</translation>
    </message>
</context>
<context>
    <name>PrintCardsDialog</name>
    <message>
        <source>Sheet card (square over the captions)</source>
        <translation>शीट कार्ड (मथळ्यांच्या वर चौरस)</translation>
    </message>
    <message>
        <source>Wallet card (85 x 55 mm)</source>
        <translation>पाकीट कार्ड (85 x 55 मिमी)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>काहीही नाही</translation>
    </message>
    <message>
        <source>On the back (duplex)</source>
        <translation>मागच्या बाजूला (दोन्ही बाजूंनी छपाई)</translation>
    </message>
    <message>
        <source>Under the square</source>
        <translation>चौरसाखाली</translation>
    </message>
    <message>
        <source>Print cards</source>
        <translation>कार्डे प्रिंट करा</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>प्रिंट करा (&amp;P)...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>PDF म्हणून जतन करा (&amp;F)...</translation>
    </message>
    <message>
        <source>Calibrate printer...</source>
        <translation>प्रिंटर कॅलिब्रेट करा...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करा</translation>
    </message>
    <message>
        <source>&amp;Stock:</source>
        <translation>कार्ड शीट (&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>मांडणी (&amp;L):</translation>
    </message>
    <message>
        <source>S&amp;tart at card:</source>
        <translation>या कार्डपासून सुरू करा (&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Copies of each card:</source>
        <translation>प्रत्येक कार्डाच्या प्रती (&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Back side:</source>
        <translation>मागची बाजू (&amp;B):</translation>
    </message>
    <message>
        <source>Cards: %1, pages: %2</source>
        <translation>कार्डे: %1, पाने: %2</translation>
    </message>
    <message>
        <source>There is no printer to calibrate.</source>
        <translation>कॅलिब्रेट करण्यासाठी प्रिंटर नाही.</translation>
    </message>
    <message>
        <source>Calibrate printer</source>
        <translation>प्रिंटर कॅलिब्रेट करा</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>प्रिंटर (&amp;P):</translation>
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
        <translation>कॅलिब्रेशन शीट: मागची बाजू</translation>
    </message>
    <message>
        <source>Calibration sheet: front</source>
        <translation>कॅलिब्रेशन शीट: पुढची बाजू</translation>
    </message>
    <message>
        <source>Measure on this side as on the front: the corners of the L marks belong 10 mm and 20 mm in from the paper&apos;s edges. Type how far they sit to the right and below as the back offsets (negative to the left and above).</source>
        <translation>या बाजूला पुढच्या बाजूसारखेच मोजा: L खुणांचे कोपरे कागदाच्या कडांपासून 10 मिमी आणि 20 मिमी आत असायला हवेत. ते किती उजवीकडे आणि खाली आहेत ते मागच्या बाजूचे सरकाव म्हणून लिहा (डावीकडे आणि वर ऋण).</translation>
    </message>
    <message>
        <source>With a ruler, measure from the paper&apos;s edges to the corners of the L marks: they belong 10 mm and 20 mm in. Type how far they sit to the right and below as the offsets (negative to the left and above), and the length of each 100 mm line, as a percentage of 100 mm, as the scales.</source>
        <translation>पट्टीने कागदाच्या कडांपासून L खुणांच्या कोपऱ्यांपर्यंत मोजा: ते 10 मिमी आणि 20 मिमी आत असायला हवेत. ते किती उजवीकडे आणि खाली आहेत ते सरकाव म्हणून लिहा (डावीकडे आणि वर ऋण), आणि प्रत्येक 100 मिमी रेषेची लांबी, 100 मिमीच्या टक्केवारीत, प्रमाण म्हणून लिहा.</translation>
    </message>
    <message>
        <source>Calibration sheet</source>
        <translation>कॅलिब्रेशन शीट</translation>
    </message>
</context>
<context>
    <name>PrinterError</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>सध्या कोणताही डीफॉल्ट प्रिंटर निवडलेला नाही</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>निवडलेला प्रिंटर वैध नाही</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>छपाई चालू आहे</translation>
    </message>
</context>
<context>
    <name>SquareCopy</name>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करा (&amp;C)</translation>
    </message>
    <message>
        <source>Please type a name for the file</source>
        <translation>कृपया फाइलसाठी नाव लिहा</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG आकृती (*.svg)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>चित्र निर्यात करा</translation>
    </message>
</context>
<context>
    <name>StreamInput</name>
    <message>
        <source>Cancelled</source>
        <translation>रद्द केले</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Click or press %1 to put a number of your own into box 4</source>
        <translation>घर 4 मध्ये तुमची स्वतःची संख्या घालण्यासाठी क्लिक करा किंवा %1 दाबा</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>बेरीज</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>नाव:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>दिवस</translation>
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
        <translation>जोडीदाराचे नाव:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>गणना करा</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करा</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहेर पडा</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Partners Name</source>
        <translation>जोडीदाराचे नाव</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>जन्माचा दिवस</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>जन्माचा महिना</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>जन्माचे वर्ष</translation>
    </message>
    <message>
        <source>The partner&apos;s name</source>
        <translation>जोडीदाराचे नाव</translation>
    </message>
    <message>
        <source>The partner&apos;s day of birth</source>
        <translation>जोडीदाराच्या जन्माचा दिवस</translation>
    </message>
    <message>
        <source>The partner&apos;s month of birth</source>
        <translation>जोडीदाराच्या जन्माचा महिना</translation>
    </message>
    <message>
        <source>The partner&apos;s year of birth</source>
        <translation>जोडीदाराच्या जन्माचे वर्ष</translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Two digits mean a year of the 1900s (75 is 1975); four digits give any century (2005)</source>
        <translation>दोन अंक म्हणजे 1900 ते 1999 मधील वर्ष (75 म्हणजे 1975); चार अंक कोणत्याही शतकातील वर्ष देतात (2005)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>पर्याय (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Personal Yantra</source>
        <translation>वैयक्तिक यंत्र (&amp;P)</translation>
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
        <translation>PDF म्हणून जतन करा (&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xport picture...</source>
        <translation>चित्र निर्यात करा (&amp;X)...</translation>
    </message>
    <message>
        <source>Cards from a lis&amp;t...</source>
        <translation>यादीतून कार्डे (&amp;T)...</translation>
    </message>
    <message>
        <source>P&amp;references...</source>
        <translation>प्राधान्ये (&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>बाहेर पडा (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>मदत (&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>मदत (&amp;E)</translation>
    </message>
    <message>
        <source>How it &amp;works...</source>
        <translation>हे कसे काम करते (&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>परिचय (&amp;A)</translation>
    </message>
    <message>
        <source>Out of date: the details have changed since the square was made</source>
        <translation>जुना: चौरस बनवल्यानंतर तपशील बदलले आहेत</translation>
    </message>
    <message>
        <source>Made from the details entered</source>
        <translation>भरलेल्या तपशिलांवरून बनवलेला</translation>
    </message>
    <message>
        <source>The help document help.doc could not be found</source>
        <translation>मदत दस्तऐवज help.doc सापडला नाही</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened</source>
        <translation>मदत दस्तऐवज %1 उघडता आला नाही</translation>
    </message>
    <message>
        <source>No program could be started to open the help document %1</source>
        <translation>मदत दस्तऐवज %1 उघडण्यासाठी कोणताही प्रोग्राम सुरू करता आला नाही</translation>
    </message>
    <message>
        <source>The amulet went out, but it was not kept in the client book. %1</source>
        <translation>ताईत तयार झाला, पण तो ग्राहक पुस्तिकेत नोंदवला गेला नाही. %1</translation>
    </message>
    <message>
        <source>The cards went out, but they were not kept in the client book. %1</source>
        <translation>कार्डे तयार झाली, पण ती ग्राहक पुस्तिकेत नोंदवली गेली नाहीत. %1</translation>
    </message>
    <message>
        <source>Cards from a list</source>
        <translation>यादीतून कार्डे</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV फायली (*.csv);;सर्व फायली (*)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 वाचता येत नाही: %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>ओळ %1: %2</translation>
    </message>
    <message>
        <source>The list holds no cards.</source>
        <translation>यादीत एकही कार्ड नाही.</translation>
    </message>
    <message>
        <source>No row of the list makes a card:</source>
        <translation>यादीतील कोणत्याही ओळीतून कार्ड बनत नाही:</translation>
    </message>
    <message>
        <source>These rows of the list make no card:</source>
        <translation>यादीतील या ओळींतून कार्ड बनत नाही:</translation>
    </message>
    <message>
        <source>Go on with the %1 cards of the other rows?</source>
        <translation>बाकीच्या ओळींची %1 कार्डे घेऊन पुढे जायचे?</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>पुढे जा (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>थांबा (&amp;S)</translation>
    </message>
    <message>
        <source>The amulet was kept on this computer until the server answers.</source>
        <translation>सर्व्हर उत्तर देईपर्यंत ताईत या संगणकावर ठेवला आहे.</translation>
    </message>
    <message>
        <source>The server of the client book (%1) refused the login: the user name or the password is not right. The amulet was kept on this computer until the server answers; Preferences take the right password.</source>
        <translation>ग्राहक पुस्तिकेच्या सर्व्हरने (%1) लॉगिन नाकारले: वापरकर्ता नाव किंवा पासवर्ड बरोबर नाही. सर्व्हर उत्तर देईपर्यंत ताईत या संगणकावर ठेवला आहे; योग्य पासवर्ड प्राधान्यांमध्ये द्या.</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Costumize...</source>
        <translation>सानुकूल करा...</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>शीर्षक:</translation>
    </message>
    <message>
        <source>Costumize box 4:</source>
        <translation>घर 4 सानुकूल करा:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>घाला</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>The title above the square</source>
        <translation>चौरसावरील शीर्षक</translation>
    </message>
    <message>
        <source>Costumize box 4</source>
        <translation>घर 4 सानुकूल करा</translation>
    </message>
    <message>
        <source>A number of your own for box 4</source>
        <translation>घर 4 साठी तुमची स्वतःची संख्या</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Printing...</source>
        <translation>प्रिंट होत आहे...</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Amuletta 2.0, MIT licence</source>
        <translation>Amuletta 2.0, MIT परवाना</translation>
    </message>
    <message>
        <source>About Amuletta</source>
        <translation>Amuletta बद्दल</translation>
    </message>
    <message>
        <source>The name Amuletta 2.0 over a four-by-four square with its diagonals in gold, and the words Yantra amulets, by the Amuletta developers</source>
        <translation>सोनेरी कर्णांसह चार-गुणिले-चार चौरसावर Amuletta 2.0 हे नाव, आणि “Yantra amulets, by the Amuletta developers” हे शब्द</translation>
    </message>
</context>
</TS>
