<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the language Orvane speaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but Orvane could not keep your choice of language: its settings file cannot be written.

Orvane speaks as before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane will speak your desktop&apos;s language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane will speak %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
