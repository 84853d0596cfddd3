<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk_SK">
<context>
    <name>platform</name>
    <message>
        <location filename="../platform/widgets/ChartPicture.cpp" line="+128"/>
        <source>Uložiť obrázok</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Obrázok sa nepodarilo uložiť.</source>
        <translation>The picture could not be saved.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Uložiť obrázok…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kopírovať obrázok</source>
        <translation>Copy Picture</translation>
    </message>
</context>
</TS>
