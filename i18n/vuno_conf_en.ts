<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ComponentRestoreOffer</name>
    <message>
        <source>Restore the settings from %1</source>
        <translation>Restore the settings from %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Could not find Vuno X</source>
        <translation>Could not find Vuno X</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Double-click assistant</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gestures</translation>
    </message>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Horizontal speed</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Tremor filter</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Wearing side</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Vertical speed</translation>
    </message>
</context>
</TS>
