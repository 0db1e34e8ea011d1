<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>pondrel::Announcer</name>
    <message>
        <source>blank</source>
        <extracomment>Told to a screen reader when the program empties the box.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Told to a screen reader when the program leaves only blanks in the box.</extracomment>
        <translation>espace</translation>
    </message>
</context>
<context>
    <name>pondrel::FormBuilder</name>
    <message>
        <source>Multiplies by %1</source>
        <extracomment>A conversion button&apos;s tooltip; %1 is its factor, as &quot;1.609&quot;.</extracomment>
        <translation>Multiplie par %1</translation>
    </message>
    <message>
        <source>Divides by %1</source>
        <extracomment>A conversion button&apos;s tooltip; %1 is its factor, as &quot;2.2046&quot;.</extracomment>
        <translation>Divise par %1</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>The accessible name of the box that holds the number to convert.</extracomment>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Pondrel logo</source>
        <extracomment>The accessible name of the program&apos;s logo; Pondrel is the program&apos;s name.</extracomment>
        <translation>Logo de Pondrel</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <extracomment>What a click on the logo does; %1 is the title of the window it opens, as &quot;About&quot;.</extracomment>
        <translation>Ouvre %1</translation>
    </message>
</context>
<context>
    <name>pondrel::FormWindow</name>
    <message>
        <source>The box holds at most %1 characters, so the text stays as it was.</source>
        <extracomment>A refused edit; %1 is the box&apos;s length limit, as &quot;2,147,483,647&quot;.</extracomment>
        <translation>La zone contient au plus %1&#xa0;caractères, le texte reste donc tel qu’il était.</translation>
    </message>
    <message>
        <source>Not enough memory for that; the text is as it was.</source>
        <extracomment>A refused edit or conversion.</extracomment>
        <translation>Pas assez de mémoire pour cela&#xa0;; le texte reste tel qu’il était.</translation>
    </message>
    <message>
        <source>The selection is too long to drag to another program, so it stays where it is. Copy and paste it instead.</source>
        <extracomment>A drag of a selection too long for other programs, dropped nowhere.</extracomment>
        <translation>La sélection est trop longue pour être glissée vers un autre programme, elle reste donc où elle est. Copiez-la et collez-la plutôt.</translation>
    </message>
</context>
</TS>
