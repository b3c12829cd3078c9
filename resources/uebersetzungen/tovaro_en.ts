<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AchsEditor</name>
    <message>
        <source>Achsen</source>
        <translation>Axles</translation>
    </message>
    <message>
        <source>ohne Achslast</source>
        <translation>without axle loads</translation>
    </message>
    <message>
        <source>Motorwagen</source>
        <translation>Motor vehicle</translation>
    </message>
    <message>
        <source>Sattelzug</source>
        <translation>Articulated lorry</translation>
    </message>
    <message>
        <source>Positionen in mm ab Stirnwand innen (davor negativ), Lasten in kg</source>
        <translation>Positions in mm from the inner front wall (negative in front of it), loads in kg</translation>
    </message>
    <message>
        <source>Vorderachse</source>
        <translation>Front axle</translation>
    </message>
    <message>
        <source>Hinterachse(n), Mitte</source>
        <translation>Rear axle(s), centre</translation>
    </message>
    <message>
        <source>Königszapfen</source>
        <translation>Kingpin</translation>
    </message>
    <message>
        <source>Aggregat Auflieger, Mitte</source>
        <translation>Semitrailer axle group, centre</translation>
    </message>
    <message>
        <source>Radstand Zugmaschine</source>
        <translation>Tractor wheelbase</translation>
    </message>
    <message>
        <source>Sattelvormass</source>
        <translation>Kingpin lead</translation>
    </message>
    <message>
        <source>leer Königszapfen</source>
        <translation>empty kingpin</translation>
    </message>
    <message>
        <source>leer Aggregat</source>
        <translation>empty axle group</translation>
    </message>
    <message>
        <source>leer Vorderachse</source>
        <translation>empty front axle</translation>
    </message>
    <message>
        <source>leer Antriebsachse</source>
        <translation>empty drive axle</translation>
    </message>
    <message>
        <source>leer Hinterachse(n)</source>
        <translation>empty rear axle(s)</translation>
    </message>
    <message>
        <source>Hinterachsen: %1</source>
        <translation>Rear axles: %1</translation>
    </message>
    <message>
        <source>Achsen Auflieger: %1</source>
        <translation>Semitrailer axles: %1</translation>
    </message>
    <message>
        <source>Achsabstand mm</source>
        <translation>Axle spacing mm</translation>
    </message>
    <message>
        <source>Doppelbereifung und Luftfederung (26 t)</source>
        <translation>Twin tyres and air suspension (26 t)</translation>
    </message>
    <message>
        <source>Technische Höchstlasten (Fahrzeugausweis), leer = keine Angabe</source>
        <translation>Technical maximum loads (registration document), empty = not given</translation>
    </message>
    <message>
        <source>vorne</source>
        <translation>Front axle</translation>
    </message>
    <message>
        <source>Antriebsachse</source>
        <translation>Drive axle</translation>
    </message>
    <message>
        <source>Hinterachse(n)</source>
        <translation>Rear axle(s)</translation>
    </message>
    <message>
        <source>Aggregat</source>
        <translation>Axle group</translation>
    </message>
    <message>
        <source>Sattellast</source>
        <translation>Fifth-wheel load</translation>
    </message>
    <message>
        <source>kombinierter Verkehr (44 t)</source>
        <translation>combined transport (44 t)</translation>
    </message>
    <message>
        <source>gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Quellen</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>gesamt %1 t</source>
        <translation>total %1 t</translation>
    </message>
    <message>
        <source>vorne %1</source>
        <translation>front %1</translation>
    </message>
    <message>
        <source>Antrieb %1</source>
        <translation>drive %1</translation>
    </message>
    <message>
        <source>Lenkachse ≥ %1 %</source>
        <translation>steering axle ≥ %1 %</translation>
    </message>
    <message>
        <source>Gesetzlich: keine geprüften Werte</source>
        <translation>Legal: no verified values</translation>
    </message>
    <message>
        <source>Gesetzlich (CH): </source>
        <translation>Legal (CH): </translation>
    </message>
</context>
<context>
    <name>AchslastAnzeige</name>
    <message>
        <source>Schwerpunkt ab Stirnwand (m)</source>
        <translation>Centre of gravity from the front wall (m)</translation>
    </message>
    <message>
        <source>Zuladung (t)</source>
        <translation>Load (t)</translation>
    </message>
    <message>
        <source>Achslasten in Ordnung</source>
        <translation>Axle loads in order</translation>
    </message>
    <message>
        <source>Achslasten überschritten</source>
        <translation>Axle loads exceeded</translation>
    </message>
    <message>
        <source>Vorderachse</source>
        <translation>Front axle</translation>
    </message>
    <message>
        <source>Antriebsachse</source>
        <translation>Drive axle</translation>
    </message>
    <message>
        <source>Hinterachse</source>
        <translation>Rear axle(s)</translation>
    </message>
    <message>
        <source>Aggregat Auflieger</source>
        <translation>Semitrailer axle group</translation>
    </message>
    <message>
        <source>Sattellast</source>
        <translation>Fifth-wheel load</translation>
    </message>
    <message>
        <source>Gesamtgewicht</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>unter Mindestlast %1</source>
        <translation>below minimum load %1</translation>
    </message>
    <message>
        <source>Ladung %1 mm zur Tür schieben</source>
        <translation>Move load %1 mm towards the door</translation>
    </message>
    <message>
        <source>Verschieben allein hilft nicht: neu optimieren oder Ladung ändern.</source>
        <translation>Moving alone does not help: optimize again or change the load.</translation>
    </message>
</context>
<context>
    <name>Aktualisierung</name>
    <message>
        <source>Diese Ausgabe von Tovaro hat keine Update-Quelle. Neue Versionen kommen über die Paketverwaltung des Systems.</source>
        <translation>This edition of Tovaro has no update source. New versions come through the system&apos;s package manager.</translation>
    </message>
</context>
<context>
    <name>Arbeitsstand</name>
    <message>
        <source>Änderungen sichern?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Die Ladung hat ungesicherte Änderungen.</source>
        <translation>The load has unsaved changes.</translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nicht sichern</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Übersprungen: Zeile %1.</source>
        <translation>Skipped: row %1.</translation>
    </message>
    <message>
        <source>Übersprungen: Zeile %1 und %2 weitere.</source>
        <translation>Skipped: row %1 and %2 more.</translation>
    </message>
</context>
<context>
    <name>Befehle</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Neue Ladung</source>
        <translation>New Load</translation>
    </message>
    <message>
        <source>Öffnen …</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Beispielladung</source>
        <translation>Example Load</translation>
    </message>
    <message>
        <source>CSV importieren …</source>
        <translation>Import CSV…</translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sichern unter …</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Ladeplan als PDF …</source>
        <translation>Load Plan as PDF…</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ladung</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Optimieren</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>Beispiele</name>
    <message>
        <source>Palette Getränke</source>
        <translation>Pallet of drinks</translation>
    </message>
    <message>
        <source>Karton gross</source>
        <translation>Large carton</translation>
    </message>
    <message>
        <source>Karton klein</source>
        <translation>Small carton</translation>
    </message>
    <message>
        <source>Maschine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Rohrbund</source>
        <translation>Pipe bundle</translation>
    </message>
</context>
<context>
    <name>CSVBlatt</name>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>CSV importieren</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>Masse in</source>
        <translation>Dimensions in</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message numerus="yes">
        <source>%n Zeilen, Trennzeichen „%1“</source>
        <translation>
            <numerusform>%n row, separator “%1”</numerusform>
            <numerusform>%n rows, separator “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>Erste Zeile: </source>
        <translation>First row: </translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Abladestelle</source>
        <translation>Unloading stop</translation>
    </message>
    <message>
        <source>stapelbar</source>
        <translation>stackable</translation>
    </message>
    <message>
        <source>Drehen</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>CSVBlattFortschritt</name>
    <message>
        <source>CSV importieren</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>Zeilen werden übernommen …</source>
        <translation>Importing rows …</translation>
    </message>
    <message>
        <source>Datei wird gelesen …</source>
        <translation>Reading the file …</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FahrzeugEditor</name>
    <message>
        <source>Fahrzeuge</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Fahrzeug</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Vorlage …</source>
        <translation>Template…</translation>
    </message>
    <message>
        <source>Masse laut: </source>
        <translation>Dimensions according to: </translation>
    </message>
    <message>
        <source>Fahrzeugtyp</source>
        <translation>Vehicle type</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Schweiz</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>USA und Kanada</source>
        <translation>USA and Canada</translation>
    </message>
</context>
<context>
    <name>FahrzeugFelder</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>B</source>
        <translation>W</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Nutzlast kg</source>
        <translation>Payload kg</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Anzahl verfügbar</source>
        <translation>Number available</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any</translation>
    </message>
    <message>
        <source>massgebend kg (LSVA)</source>
        <translation>Relevant kg (HVF)</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>rear</translation>
    </message>
    <message>
        <source>seitlich</source>
        <translation>side</translation>
    </message>
    <message>
        <source>hinten und seitlich</source>
        <translation>rear and side</translation>
    </message>
    <message>
        <source>Öffnung Länge / Höhe</source>
        <translation>Opening length / height</translation>
    </message>
    <message>
        <source>Tür Breite / Höhe</source>
        <translation>Door width / height</translation>
    </message>
    <message>
        <source>ganz</source>
        <translation>full</translation>
    </message>
    <message>
        <source>Radkästen</source>
        <translation>Wheel arches</translation>
    </message>
    <message>
        <source>ab</source>
        <translation>from</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Achsen: ohne Achslast</source>
        <translation>Axles: without axle loads</translation>
    </message>
    <message>
        <source>Achsen: Sattelzug</source>
        <translation>Axles: articulated lorry</translation>
    </message>
    <message>
        <source>Achsen: Motorwagen</source>
        <translation>Axles: motor vehicle</translation>
    </message>
    <message>
        <source>Kosten je Fahrt</source>
        <translation>Cost per trip</translation>
    </message>
</context>
<context>
    <name>Fensterseite</name>
    <message>
        <source>Tovaro-Ladungen</source>
        <translation>Tovaro loads</translation>
    </message>
    <message>
        <source>PDF-Dokumente</source>
        <translation>PDF documents</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Spreadsheets</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>zu gross für jedes Fahrzeug</source>
        <translation>too large for every vehicle</translation>
    </message>
    <message>
        <source>schwerer als die Nutzlast</source>
        <translation>heavier than the payload</translation>
    </message>
    <message>
        <source>passt nicht durch die Tür</source>
        <translation>does not fit through the door</translation>
    </message>
    <message>
        <source>Bodenfläche reicht nicht</source>
        <translation>not enough floor space</translation>
    </message>
    <message>
        <source>kein Fahrzeug mehr verfügbar</source>
        <translation>no vehicle left</translation>
    </message>
    <message>
        <source>Regeln lassen keinen Platz</source>
        <translation>the rules leave no room</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>Bodenfläche</source>
        <translation>floor area</translation>
    </message>
    <message>
        <source>grosse Stücke</source>
        <translation>large pieces</translation>
    </message>
    <message>
        <source>Schritt %1 ragt aus dem Laderaum</source>
        <translation>Step %1 sticks out of the load space</translation>
    </message>
    <message>
        <source>Schritte %1 und %2 überschneiden sich</source>
        <translation>Steps %1 and %2 overlap</translation>
    </message>
    <message>
        <source>Schritt %1 liegt in einem Radkasten</source>
        <translation>Step %1 lies in a wheel arch</translation>
    </message>
    <message>
        <source>Schritt %1 ist unzulässig gedreht</source>
        <translation>Step %1 is turned in a way it must not be</translation>
    </message>
    <message>
        <source>Schritt %1 liegt zu wenig auf</source>
        <translation>Step %1 has too little support</translation>
    </message>
    <message>
        <source>Schritt %1 steht auf dem nicht stapelbaren Schritt %2</source>
        <translation>Step %1 stands on the non-stackable step %2</translation>
    </message>
    <message>
        <source>Schritt %1 trägt zu viel (%2)</source>
        <translation>Step %1 carries too much (%2)</translation>
    </message>
    <message>
        <source>Nutzlast überschritten (%1)</source>
        <translation>Payload exceeded (%1)</translation>
    </message>
    <message>
        <source>Schritt %1 muss auf dem Boden stehen</source>
        <translation>Step %1 must stand on the floor</translation>
    </message>
    <message>
        <source>Schritt %1 passt nicht durch die Tür</source>
        <translation>Step %1 does not fit through the door</translation>
    </message>
    <message>
        <source>Schritt %1 ist an seiner Abladestelle versperrt</source>
        <translation>Step %1 is blocked at its unloading stop</translation>
    </message>
    <message>
        <source>Schritt %1 lässt sich in dieser Reihenfolge nicht einladen</source>
        <translation>Step %1 cannot be loaded in this order</translation>
    </message>
    <message>
        <source>Achslast ausserhalb der Grenzen (%1)</source>
        <translation>Axle load out of bounds (%1)</translation>
    </message>
</context>
<context>
    <name>LSVARechner</name>
    <message>
        <source>LSVA (Schweiz)</source>
        <translation>HVF (Switzerland)</translation>
    </message>
    <message>
        <source>km in der Schweiz</source>
        <translation>km in Switzerland</translation>
    </message>
    <message>
        <source>Abgabekategorie</source>
        <translation>Fee category</translation>
    </message>
    <message>
        <source>Tarif Rp/tkm</source>
        <translation>Tariff ct/tkm</translation>
    </message>
    <message>
        <source>Tarif nach SVAV Art. 8 (SR 641.811), Stand 1. Januar 2026.</source>
        <translation>Tariff according to HVFO Art. 8 (SR 641.811), as of 1 January 2026.</translation>
    </message>
    <message>
        <source>Abgabe dieser Ladung: CHF %1</source>
        <translation>Fee for this load: CHF %1</translation>
    </message>
    <message>
        <source>Einfach hineingestellt: %1 Fahrzeuge, CHF %2. Gespart: %3 Fahrzeug(e), CHF %4.</source>
        <translation>Simply put in: %1 vehicles, CHF %2. Saved: %3 vehicle(s), CHF %4.</translation>
    </message>
    <message>
        <source>Massgebendes Gewicht im Fahrzeug eintragen.</source>
        <translation>Enter the relevant weight in the vehicle.</translation>
    </message>
</context>
<context>
    <name>LadeAnsicht</name>
    <message>
        <source>Laderaum in 3D</source>
        <translation>Load space in 3D</translation>
    </message>
</context>
<context>
    <name>Ladeplan</name>
    <message>
        <source>Ladeplan</source>
        <translation>Load plan</translation>
    </message>
    <message>
        <source>Zuerst optimieren.</source>
        <translation>Optimize first.</translation>
    </message>
    <message>
        <source>Der Ladeplan lässt sich nicht sichern.</source>
        <translation>The load plan cannot be saved.</translation>
    </message>
    <message>
        <source>Ladeplan gesichert.</source>
        <translation>Load plan saved.</translation>
    </message>
    <message>
        <source>Ladeplan – Fahrzeug %1 von %2: %3</source>
        <translation>Load plan – vehicle %1 of %2: %3</translation>
    </message>
    <message>
        <source>Lademeter %1 m</source>
        <translation>Loading metres %1 m</translation>
    </message>
    <message>
        <source>Schwerpunkt %1 m ab Stirnwand</source>
        <translation>Centre of gravity %1 m from the front wall</translation>
    </message>
    <message>
        <source>Ladereihenfolge – Fahrzeug %1: Schritt %2 bis %3</source>
        <translation>Loading order – vehicle %1: steps %2 to %3</translation>
    </message>
    <message>
        <source>Stelle %1</source>
        <translation>Stop %1</translation>
    </message>
    <message>
        <source>Tovaro ersetzt weder die Ladungssicherung noch die Kontrolle durch die Fahrerin oder den Fahrer.</source>
        <translation>Tovaro replaces neither load securing nor the driver&apos;s check.</translation>
    </message>
    <message numerus="yes">
        <source> (%n Kartons)</source>
        <translation>
            <numerusform> (%n carton)</numerusform>
            <numerusform> (%n cartons)</numerusform>
        </translation>
    </message>
    <message>
        <source>de_CH</source>
        <extracomment>The locale of the month names in the load plan&apos;s date: the program&apos;s language, not the machine&apos;s.</extracomment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>d. MMM yyyy, HH:mm</source>
        <extracomment>The pattern of the load plan&apos;s date and time, as QLocale::toString reads it: &quot;17. Dez. 2026, 14:05&quot;.</extracomment>
        <translation>d MMM yyyy, HH:mm</translation>
    </message>
    <message numerus="yes">
        <source>%n Stück · Volumen %1 · Gewicht %2 (%3)</source>
        <translation>
            <numerusform>%n piece · volume %1 · weight %2 (%3)</numerusform>
            <numerusform>%n pieces · volume %1 · weight %2 (%3)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mitte</name>
    <message>
        <source>Fahrzeug</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>gefunden %1</source>
        <translation>found %1</translation>
    </message>
    <message>
        <source>bewiesen optimal</source>
        <translation>proven optimal</translation>
    </message>
    <message>
        <source>gestoppt</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>Pakete links eingeben, dann „Optimieren“.</source>
        <translation>Enter packages on the left, then “Optimize”.</translation>
    </message>
    <message>
        <source>Noch nicht optimiert.</source>
        <translation>Not optimized yet.</translation>
    </message>
    <message numerus="yes">
        <source>mindestens %n Fahrzeuge (%1)</source>
        <translation>
            <numerusform>at least %n vehicle (%1)</numerusform>
            <numerusform>at least %n vehicles (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vergleich: einfach hineingestellt (ohne Drehen und Stapeln) – %n Fahrzeuge</source>
        <translation>
            <numerusform>Comparison: simply put in (without turning and stacking) – %n vehicle</numerusform>
            <numerusform>Comparison: simply put in (without turning and stacking) – %n vehicles</numerusform>
        </translation>
    </message>
    <message>
        <source>gestoppt ohne Plan</source>
        <translation>stopped without a plan</translation>
    </message>
</context>
<context>
    <name>MitteDreiD</name>
    <message>
        <source>Farbe nach</source>
        <translation>Colour by</translation>
    </message>
    <message>
        <source>Farbe: Pakettyp</source>
        <translation>Colour: package type</translation>
    </message>
    <message>
        <source>Farbe: Abladestelle</source>
        <translation>Colour: unloading stop</translation>
    </message>
    <message>
        <source>Blick</source>
        <translation>View</translation>
    </message>
    <message>
        <source>schräg von hinten oben</source>
        <translation>from above at the rear</translation>
    </message>
    <message>
        <source>von oben</source>
        <translation>from above</translation>
    </message>
    <message>
        <source>von der Seite</source>
        <translation>from the side</translation>
    </message>
    <message>
        <source>durch die Tür</source>
        <translation>through the door</translation>
    </message>
    <message>
        <source>Ansicht zurücksetzen</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>Testmodus</source>
        <translation>Test mode</translation>
    </message>
</context>
<context>
    <name>MitteKopf</name>
    <message>
        <source>Optimieren</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Vorher/Nachher</source>
        <translation>Before/After</translation>
    </message>
    <message>
        <source>Zeigt die Ladung „einfach hineingestellt“ zum Vergleich</source>
        <translation>Shows the load “simply put in” for comparison</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>MitteRegler</name>
    <message>
        <source>Ladereihenfolge</source>
        <translation>Loading order</translation>
    </message>
    <message>
        <source>ein Stück zurück</source>
        <translation>one piece back</translation>
    </message>
    <message>
        <source>ein Stück vor</source>
        <translation>one piece forward</translation>
    </message>
    <message>
        <source>Ab hier neu planen</source>
        <translation>Re-plan from here</translation>
    </message>
    <message>
        <source>Die Stücke bis hier bleiben stehen, der Rest dieser Ladung wird neu geplant</source>
        <translation>The pieces up to here stay in place; the rest of this load is re-planned</translation>
    </message>
</context>
<context>
    <name>Namensfeld</name>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Zu lang zum Bearbeiten; „Ersetzen“ leert den Namen.</source>
        <translation>Too long to edit; “Replace” empties the name.</translation>
    </message>
</context>
<context>
    <name>Paketliste</name>
    <message>
        <source>Paket hinzufügen</source>
        <translation>Add package</translation>
    </message>
    <message>
        <source>Masse in</source>
        <translation>Dimensions in</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Gewicht kg</source>
        <translation>Weight kg</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ladeliste</source>
        <translation>Loading list</translation>
    </message>
    <message>
        <source>Länge, Breite und Höhe als Zahl grösser 0 eingeben.</source>
        <translation>Enter length, width and height as numbers greater than 0.</translation>
    </message>
    <message>
        <source>Gewicht als Zahl eingeben.</source>
        <translation>Enter the weight as a number.</translation>
    </message>
    <message>
        <source>Anzahl zwischen 1 und 10 000 eingeben.</source>
        <translation>Enter a count between 1 and 10,000.</translation>
    </message>
    <message>
        <source>Paket</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>%1 Typen</source>
        <translation>%1 types</translation>
    </message>
    <message>
        <source>%1 Stück</source>
        <translation>%1 pieces</translation>
    </message>
    <message>
        <source>Abladestelle %1</source>
        <translation>Unloading stop %1</translation>
    </message>
</context>
<context>
    <name>PalettenBlatt</name>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message numerus="yes">
        <source>%n Kartons je Lage: optimal bewiesen (Flächenschranke %1)</source>
        <translation>
            <numerusform>%n carton per layer: proven optimal (area bound %1)</numerusform>
            <numerusform>%n cartons per layer: proven optimal (area bound %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kartons je Lage, Flächenschranke %1 (Lücke %2; besser ist nicht sicher)</source>
        <translation>
            <numerusform>%n carton per layer, area bound %1 (gap %2; better is not certain)</numerusform>
            <numerusform>%n cartons per layer, area bound %1 (gap %2; better is not certain)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kartons</source>
        <translation>
            <numerusform>%n carton</numerusform>
            <numerusform>%n cartons</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hoch</source>
        <translation>%1 high</translation>
    </message>
</context>
<context>
    <name>PalettenEditor</name>
    <message>
        <source>Palette</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>eigene</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>B</source>
        <translation>W</translation>
    </message>
    <message>
        <source>max. Gesamthöhe</source>
        <translation>max. total height</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>max. Zuladung kg</source>
        <translation>max. load kg</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Überstand je Seite</source>
        <translation>Overhang per side</translation>
    </message>
    <message>
        <source>Verbund (jede zweite Lage gedreht)</source>
        <translation>Interlocked (every second layer turned)</translation>
    </message>
    <message>
        <source>Paletten stapelbar</source>
        <translation>Pallets stackable</translation>
    </message>
    <message>
        <source>eigene Palette</source>
        <translation>custom pallet</translation>
    </message>
</context>
<context>
    <name>PalettenUebersicht</name>
    <message>
        <source>Lage optimal bewiesen</source>
        <translation>Layer proven optimal</translation>
    </message>
    <message>
        <source>Lage %1, Schranke %2</source>
        <translation>Layer %1, bound %2</translation>
    </message>
    <message>
        <source>Paletten: %1</source>
        <translation>Pallets: %1</translation>
    </message>
    <message>
        <source>Ansehen</source>
        <translation>View</translation>
    </message>
    <message numerus="yes">
        <source>%n Kartons</source>
        <translation>
            <numerusform>%n carton</numerusform>
            <numerusform>%n cartons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RechtsprofilAnsicht</name>
    <message>
        <source>Rechtswerte Schweiz</source>
        <translation>Swiss legal values</translation>
    </message>
    <message>
        <source>Rechtsprofil fehlt im Programm.</source>
        <translation>The legal profile is missing from the program.</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RegelEditor</name>
    <message>
        <source>Regeln</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Abladestellen beachten</source>
        <translation>Respect unloading stops</translation>
    </message>
    <message>
        <source>ladbare Reihenfolge</source>
        <translation>Loadable order</translation>
    </message>
    <message>
        <source>Jedes Stück hat beim Einladen freien Weg von der Tür; der Plan ist die Ladeanleitung.</source>
        <translation>Every piece has a free way from the door when it is loaded; the plan is the loading instruction.</translation>
    </message>
    <message>
        <source>Mindestauflage</source>
        <translation>Minimum support</translation>
    </message>
    <message>
        <source>Zugabe je Stück</source>
        <translation>Allowance per piece</translation>
    </message>
    <message>
        <source>Verteilung</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>erste Fahrzeuge voll</source>
        <translation>first vehicles full</translation>
    </message>
    <message>
        <source>gleichmässig</source>
        <translation>evenly</translation>
    </message>
    <message>
        <source>Rechenzeit</source>
        <translation>Computing time</translation>
    </message>
</context>
<context>
    <name>Seitenleiste</name>
    <message>
        <source>Stück</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Lademeter</source>
        <translation>Loading metres</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>Centre of gravity</translation>
    </message>
    <message>
        <source>%1 m ab Stirnwand, %2 mm seitlich</source>
        <translation>%1 m from front, %2 mm aside</translation>
    </message>
    <message numerus="yes">
        <source>Suche: %n Varianten in %1 s</source>
        <translation>
            <numerusform>Search: %n variant in %1 s</numerusform>
            <numerusform>Search: %n variants in %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Palette ansehen (%n Kartons)</source>
        <translation>
            <numerusform>View pallet (%n carton)</numerusform>
            <numerusform>View pallet (%n cartons)</numerusform>
        </translation>
    </message>
    <message>
        <source>Regelverstösse: %1</source>
        <translation>Rule violations: %1</translation>
    </message>
</context>
<context>
    <name>SeitenleisteAuswahl</name>
    <message>
        <source>Gewähltes Stück</source>
        <translation>Selected piece</translation>
    </message>
    <message>
        <source>Masse</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Ladeschritt</source>
        <translation>Loading step</translation>
    </message>
    <message>
        <source>Abladestelle</source>
        <translation>Unloading stop</translation>
    </message>
    <message>
        <source>50 mm zur Stirnwand</source>
        <translation>50 mm towards the front wall</translation>
    </message>
    <message>
        <source>50 mm zur Tür</source>
        <translation>50 mm towards the door</translation>
    </message>
    <message>
        <source>50 mm nach links</source>
        <translation>50 mm to the left</translation>
    </message>
    <message>
        <source>50 mm nach rechts</source>
        <translation>50 mm to the right</translation>
    </message>
    <message>
        <source>50 mm anheben</source>
        <translation>Raise 50 mm</translation>
    </message>
    <message>
        <source>50 mm absenken</source>
        <translation>Lower 50 mm</translation>
    </message>
    <message>
        <source>um die Hochachse drehen</source>
        <translation>turn about the vertical axis</translation>
    </message>
</context>
<context>
    <name>SeitenleisteKennzahlen</name>
    <message>
        <source>Kennzahlen</source>
        <translation>Key figures</translation>
    </message>
</context>
<context>
    <name>SeitenleistePasstNicht</name>
    <message>
        <source>Passt nicht</source>
        <translation>Does not fit</translation>
    </message>
</context>
<context>
    <name>Stufenfeld</name>
    <message>
        <source>weniger</source>
        <translation>less</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>more</translation>
    </message>
</context>
<context>
    <name>TovaroApp::Arbeitsstand</name>
    <message>
        <source>Laderaum (Beispielmasse)</source>
        <translation>Load space (example dimensions)</translation>
    </message>
    <message>
        <source>Zu viele Stück: höchstens %1 zusammen.</source>
        <translation>Too many pieces: at most %1 in total.</translation>
    </message>
    <message>
        <source>Fahrzeug</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Mindestens ein Fahrzeug bleibt.</source>
        <translation>At least one vehicle remains.</translation>
    </message>
    <message>
        <source>Die CSV-Datei lässt sich nicht lesen.</source>
        <translation>The CSV file cannot be read.</translation>
    </message>
    <message>
        <source>Die CSV-Datei ist leer.</source>
        <translation>The CSV file is empty.</translation>
    </message>
    <message>
        <source>Keine Zeile liess sich übernehmen. Sind Länge, Breite und Höhe zugeordnet?</source>
        <translation>No row could be imported. Are length, width and height assigned?</translation>
    </message>
    <message numerus="yes">
        <source>%n Pakettypen übernommen.</source>
        <translation>
            <numerusform>%n package type imported.</numerusform>
            <numerusform>%n package types imported.</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen.</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>Die Datei stammt aus einer neueren Tovaro-Version.</source>
        <translation>The file comes from a newer version of Tovaro.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt.</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>Sichern ist fehlgeschlagen.</source>
        <translation>Saving failed.</translation>
    </message>
    <message>
        <source>Ladung</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Zuerst Pakete hinzufügen.</source>
        <translation>Add packages first.</translation>
    </message>
    <message>
        <source>Ladung um %1 mm zur Tür verschoben: Lücke an der Stirnwand füllen oder sichern.</source>
        <translation>Load moved %1 mm towards the door: fill or secure the gap at the front wall.</translation>
    </message>
    <message numerus="yes">
        <source>Stücke ab Schritt %1 neu geplant, die ersten %n bleiben stehen.</source>
        <translation>
            <numerusform>Pieces from step %1 on re-planned; the first one stays in place.</numerusform>
            <numerusform>Pieces from step %1 on re-planned; the first %n stay in place.</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Ladung lässt sich nicht zur Tür verschieben.</source>
        <translation>The load cannot be shifted towards the door.</translation>
    </message>
    <message>
        <source>Ohne Titel</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>geändert</source>
        <translation>edited</translation>
    </message>
    <message>
        <source>Die Ladung wurde während der Übernahme ersetzt; keine Zeile übernommen.</source>
        <translation>The load was replaced during the import; no row was imported.</translation>
    </message>
    <message numerus="yes">
        <source>Mit den ersten %n Stücken an ihrem Platz passt der Rest nicht regelkonform hinein.</source>
        <translation>
            <numerusform>With the first piece in place, the rest does not fit within the rules.</numerusform>
            <numerusform>With the first %n pieces in place, the rest does not fit within the rules.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein anderer regelkonformer Plan ab Schritt %1; die Ladung bleibt, wie sie ist.</source>
        <translation>No other plan within the rules from step %1 on; the load stays as it is.</translation>
    </message>
</context>
<context>
    <name>TypEditor</name>
    <message>
        <source>Gewählter Typ</source>
        <translation>Selected type</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>B</source>
        <translation>W</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Drehen</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>nicht drehen</source>
        <translation>do not turn</translation>
    </message>
    <message>
        <source>um die Hochachse</source>
        <translation>about the vertical axis</translation>
    </message>
    <message>
        <source>beliebig, auch kippen</source>
        <translation>any, tipping too</translation>
    </message>
    <message>
        <source>stapelbar</source>
        <translation>stackable</translation>
    </message>
    <message>
        <source>nur Boden</source>
        <translation>floor only</translation>
    </message>
    <message>
        <source>palettieren</source>
        <translation>palletize</translation>
    </message>
    <message>
        <source>Zuerst auf Paletten packen, dann die Paletten laden</source>
        <translation>Pack onto pallets first, then load the pallets</translation>
    </message>
    <message>
        <source>max. Auflast</source>
        <translation>max. load on top</translation>
    </message>
    <message>
        <source>unbegrenzt</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>WasFehlt</name>
    <message>
        <source>Was fehlt zum Passen?</source>
        <translation>What is missing to fit?</translation>
    </message>
    <message>
        <source>Lockerungen prüfen</source>
        <translation>Try relaxations</translation>
    </message>
    <message>
        <source>Rechnet je Pakettyp „stapelbar“ und „beliebig drehen“ sowie 70 % Mindestauflage durch</source>
        <translation>Tries “stackable” and “turn freely” for each package type, and 70 % minimum support</translation>
    </message>
    <message>
        <source>Keine einfache Lockerung spart ein Fahrzeug.</source>
        <translation>No simple relaxation saves a vehicle.</translation>
    </message>
    <message>
        <source>Im letzten Fahrzeug: </source>
        <translation>In the last vehicle: </translation>
    </message>
    <message>
        <source>„%1“ stapelbar → %2 Fahrzeuge</source>
        <translation>“%1” stackable → %2 vehicles</translation>
    </message>
    <message>
        <source>„%1“ beliebig drehen → %2 Fahrzeuge</source>
        <translation>“%1” turn freely → %2 vehicles</translation>
    </message>
    <message>
        <source>Mindestauflage 70 % → %1 Fahrzeuge</source>
        <translation>Minimum support 70 % → %1 vehicles</translation>
    </message>
</context>
</TS>
