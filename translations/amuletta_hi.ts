<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>CommandLine</name>
    <message>
        <source>Makes yantra amulets: four-by-four magic squares from a name and birth date, or from two.
Qt&apos;s standard options, such as -platform and -style, are accepted too.</source>
        <translation>यंत्र ताबीज़ बनाता है: एक व्यक्ति के नाम और जन्मतिथि से, या दो व्यक्तियों के नामों और जन्मतिथियों से, चार-गुणा-चार के जादुई वर्ग।
Qt के मानक विकल्प, जैसे -platform और -style, भी स्वीकार किए जाते हैं।</translation>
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
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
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
    <message>
        <source>Please enter number, or press cancel.</source>
        <translation>कृपया कोई संख्या दर्ज करें, या “रद्द करें” दबाएँ।</translation>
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
</context>
</TS>
