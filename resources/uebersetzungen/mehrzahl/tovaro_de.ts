<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>CSVBlatt</name>
    <message numerus="yes">
        <source>%n Zeilen, Trennzeichen „%1“</source>
        <translation>
            <numerusform>%n Zeile, Trennzeichen „%1“</numerusform>
            <numerusform>%n Zeilen, Trennzeichen „%1“</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ladeplan</name>
    <message numerus="yes">
        <source> (%n Kartons)</source>
        <translation>
            <numerusform> (%n Karton)</numerusform>
            <numerusform> (%n Kartons)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Stück · Volumen %1 · Gewicht %2 (%3)</source>
        <translation>
            <numerusform>%n Stück · Volumen %1 · Gewicht %2 (%3)</numerusform>
            <numerusform>%n Stück · Volumen %1 · Gewicht %2 (%3)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mitte</name>
    <message numerus="yes">
        <source>mindestens %n Fahrzeuge (%1)</source>
        <translation>
            <numerusform>mindestens %n Fahrzeug (%1)</numerusform>
            <numerusform>mindestens %n Fahrzeuge (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vergleich: einfach hineingestellt (ohne Drehen und Stapeln) – %n Fahrzeuge</source>
        <translation>
            <numerusform>Vergleich: einfach hineingestellt (ohne Drehen und Stapeln) – %n Fahrzeug</numerusform>
            <numerusform>Vergleich: einfach hineingestellt (ohne Drehen und Stapeln) – %n Fahrzeuge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PalettenBlatt</name>
    <message numerus="yes">
        <source>%n Kartons</source>
        <translation>
            <numerusform>%n Karton</numerusform>
            <numerusform>%n Kartons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kartons je Lage: optimal bewiesen (Flächenschranke %1)</source>
        <translation>
            <numerusform>%n Karton je Lage: optimal bewiesen (Flächenschranke %1)</numerusform>
            <numerusform>%n Kartons je Lage: optimal bewiesen (Flächenschranke %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kartons je Lage, Flächenschranke %1 (Lücke %2; besser ist nicht sicher)</source>
        <translation>
            <numerusform>%n Karton je Lage, Flächenschranke %1 (Lücke %2; besser ist nicht sicher)</numerusform>
            <numerusform>%n Kartons je Lage, Flächenschranke %1 (Lücke %2; besser ist nicht sicher)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PalettenUebersicht</name>
    <message numerus="yes">
        <source>%n Kartons</source>
        <translation>
            <numerusform>%n Karton</numerusform>
            <numerusform>%n Kartons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Seitenleiste</name>
    <message numerus="yes">
        <source>Palette ansehen (%n Kartons)</source>
        <translation>
            <numerusform>Palette ansehen (%n Karton)</numerusform>
            <numerusform>Palette ansehen (%n Kartons)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suche: %n Varianten in %1 s</source>
        <translation>
            <numerusform>Suche: %n Variante in %1 s</numerusform>
            <numerusform>Suche: %n Varianten in %1 s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TovaroApp::Arbeitsstand</name>
    <message numerus="yes">
        <source>%n Pakettypen übernommen.</source>
        <translation>
            <numerusform>%n Pakettyp übernommen.</numerusform>
            <numerusform>%n Pakettypen übernommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stücke ab Schritt %1 neu geplant, die ersten %n bleiben stehen.</source>
        <translation>
            <numerusform>Stücke ab Schritt %1 neu geplant, das erste bleibt stehen.</numerusform>
            <numerusform>Stücke ab Schritt %1 neu geplant, die ersten %n bleiben stehen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mit den ersten %n Stücken an ihrem Platz passt der Rest nicht regelkonform hinein.</source>
        <translation>
            <numerusform>Mit dem ersten Stück an seinem Platz passt der Rest nicht regelkonform hinein.</numerusform>
            <numerusform>Mit den ersten %n Stücken an ihrem Platz passt der Rest nicht regelkonform hinein.</numerusform>
        </translation>
    </message>
</context>
</TS>
