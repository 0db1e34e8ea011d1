<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Stale</name>
    <message>
        <source>Kept</source>
        <translation>Behalten; so</translation>
    </message>
    <message>
        <source>Counts %1</source>
        <translation>Zählt</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation type="unfinished">Unfertig</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Fort</translation>
    </message>
</context>
</TS>
