<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>pondrel::Announcer</name>
    <message>
        <source>blank</source>
        <extracomment>Told to a screen reader when the program empties the box.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Told to a screen reader when the program leaves only blanks in the box.</extracomment>
        <translation>Leerzeichen</translation>
    </message>
</context>
<context>
    <name>pondrel::FormBuilder</name>
    <message>
        <source>Multiplies by %1</source>
        <extracomment>A conversion button&apos;s tooltip; %1 is its factor, as &quot;1.609&quot;.</extracomment>
        <translation>Multipliziert mit %1</translation>
    </message>
    <message>
        <source>Divides by %1</source>
        <extracomment>A conversion button&apos;s tooltip; %1 is its factor, as &quot;2.2046&quot;.</extracomment>
        <translation>Dividiert durch %1</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>The accessible name of the box that holds the number to convert.</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Pondrel logo</source>
        <extracomment>The accessible name of the program&apos;s logo; Pondrel is the program&apos;s name.</extracomment>
        <translation>Pondrel-Logo</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <extracomment>What a click on the logo does; %1 is the title of the window it opens, as &quot;About&quot;.</extracomment>
        <translation>Öffnet %1</translation>
    </message>
</context>
<context>
    <name>pondrel::FormWindow</name>
    <message>
        <source>The box holds at most %1 characters, so the text stays as it was.</source>
        <extracomment>A refused edit; %1 is the box&apos;s length limit, as &quot;2,147,483,647&quot;.</extracomment>
        <translation>Das Feld fasst höchstens %1 Zeichen, daher bleibt der Text, wie er war.</translation>
    </message>
    <message>
        <source>Not enough memory for that; the text is as it was.</source>
        <extracomment>A refused edit or conversion.</extracomment>
        <translation>Dafür reicht der Speicher nicht; der Text bleibt, wie er war.</translation>
    </message>
    <message>
        <source>The selection is too long to drag to another program, so it stays where it is. Copy and paste it instead.</source>
        <extracomment>A drag of a selection too long for other programs, dropped nowhere.</extracomment>
        <translation>Die Auswahl ist zu lang, um sie in ein anderes Programm zu ziehen, daher bleibt sie, wo sie ist. Kopieren Sie sie und fügen Sie sie stattdessen ein.</translation>
    </message>
</context>
</TS>
