<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
    <name>Fensterseite</name>
    <message>
        <source>Tovaro-Ladungen</source>
        <translation>Tovaro loads</translation>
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
    <name>LadeAnsicht</name>
    <message>
        <source>Laderaum in 3D</source>
        <translation>Load space in 3D</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Rechtsprofil</source>
        <translation>Legal profile</translation>
    </message>
    <message>
        <source>CSV importieren</source>
        <translation>Import CSV</translation>
    </message>
</context>
<context>
    <name>Mitte</name>
    <message>
        <source>Fahrzeug</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>mindestens %1 Fahrzeuge (%2)</source>
        <translation>at least %1 vehicles (%2)</translation>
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
        <source>Vergleich: einfach hineingestellt (ohne Drehen und Stapeln) – %1 Fahrzeuge</source>
        <translation>Comparison: simply put in (without turning and stacking) – %1 vehicles</translation>
    </message>
    <message>
        <source>Pakete links eingeben, dann „Optimieren“.</source>
        <translation>Enter packages on the left, then “Optimize”.</translation>
    </message>
    <message>
        <source>Noch nicht optimiert.</source>
        <translation>Not optimized yet.</translation>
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
    <message>
        <source>%1 Pakettypen übernommen.</source>
        <translation>%1 package types imported.</translation>
    </message>
    <message>
        <source>Übersprungen: Zeile %1.</source>
        <translation>Skipped: row %1.</translation>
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
    <message>
        <source>Mit den ersten %1 Stücken an ihrem Platz passt der Rest nicht regelkonform hinein.</source>
        <translation>With the first %1 pieces in place, the rest does not fit within the rules.</translation>
    </message>
    <message>
        <source>Stücke ab Schritt %1 neu geplant, die ersten %2 bleiben stehen.</source>
        <translation>Pieces from step %1 on re-planned; the first %2 stay in place.</translation>
    </message>
    <message>
        <source>Ohne Titel</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>geändert</source>
        <translation>edited</translation>
    </message>
</context>
</TS>
