<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ClientSearch</name>
    <message numerus="yes">
        <source>The server did not answer within %n seconds.</source>
        <translation>
            <numerusform>The server did not answer within %n second.</numerusform>
            <numerusform>The server did not answer within %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientsWindow</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries of %1 from the client book for good?</source>
        <translation>
            <numerusform>Delete %n entry of %1 from the client book for good?</numerusform>
            <numerusform>Delete %n entries of %1 from the client book for good?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems</source>
        <translation>
            <numerusform>and %n more problem</numerusform>
            <numerusform>and %n more problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n clients from the client book for good?</source>
        <translation>
            <numerusform>Delete %n client from the client book for good?</numerusform>
            <numerusform>Delete %n clients from the client book for good?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Their %n amulets go with them.</source>
        <translation>
            <numerusform>Their %n amulet goes with them.</numerusform>
            <numerusform>Their %n amulets go with them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for the server: %n amulets kept on this computer until it answers.</source>
        <translation>
            <numerusform>Waiting for the server: %n amulet kept on this computer until it answers.</numerusform>
            <numerusform>Waiting for the server: %n amulets kept on this computer until it answers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HowItWorksWindow</name>
    <message numerus="yes">
        <source>These numbers stand in more than one box: %1.</source>
        <translation>
            <numerusform>This number stands in more than one box: %1.</numerusform>
            <numerusform>These numbers stand in more than one box: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These boxes hold a negative number: %1.</source>
        <translation>
            <numerusform>This box holds a negative number: %1.</numerusform>
            <numerusform>These boxes hold a negative number: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 groups of four boxes below add up to the magic sum %2; the others are marked. Select one to mark its boxes on the square.</source>
        <translation>
            <numerusform>%n of the %1 groups of four boxes below adds up to the magic sum %2; the others are marked. Select one to mark its boxes on the square.</numerusform>
            <numerusform>%n of the %1 groups of four boxes below add up to the magic sum %2; the others are marked. Select one to mark its boxes on the square.</numerusform>
        </translation>
    </message>
</context>
</TS>
