<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk_SK">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../app/AboutBox.cpp" line="+21"/>
        <source>Kliknutím zavriete toto okno.</source>
        <translation>Click to close this window.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Vaša správa...</source>
        <translation>Your message...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+28"/>
        <source> Verzia: 1.0   32bit</source>
        <translation> Version: 1.0   32bit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program pre výpočet a simuláciu špirálovej antény.</source>
        <translation>A program for computing and simulating helical antennas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Návrh rozmerov, zisku a vyžarovacej charakteristiky</source>
        <translation>Designs the dimensions, gain and radiation pattern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>axiálnej špirálovej antény s reflektorom.</source>
        <translation>of an axial-mode helical antenna with a reflector.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Licencia: GPL-3.0-or-later</source>
        <translation>Licence: GPL-3.0-or-later</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>E-mailového klienta sa nepodarilo otvoriť.</source>
        <translation>The e-mail client could not be opened.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stránku sa nepodarilo otvoriť.</source>
        <translation>The web page could not be opened.</translation>
    </message>
</context>
<context>
    <name>AnalysisText</name>
    <message>
        <location filename="../app/AnalysisText.cpp" line="+136"/>
        <source> Z vyžarovacej funkcie </source>
        <translation> From the radiation function </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Podľa vzorcov </source>
        <translation> From formulas </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Napájanie a pásmo </source>
        <translation> Feed and band </translation>
    </message>
    <message>
        <location line="+56"/>
        <source> (P)</source>
        <translation> (R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (Ľ)</source>
        <translation> (L)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (lin.)</source>
        <translation> (lin.)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>   Velmorat v1.0 - Analýza antény</source>
        <translation>   Velmorat v1.0 - Antenna Analysis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analýza vytvorená dňa:</source>
        <translation>Analysis created on:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Návrh:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frekvencia</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Koeficient obvodu špirály</source>
        <translation>Circumference factor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uhol stúpania závitu</source>
        <translation>Pitch angle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Počet závitov</source>
        <translation>Number of turns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> záv.</source>
        <translation> turns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impedancia vedenia Z0</source>
        <translation>Line impedance Z0</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Model NEC-2</source>
        <translation>NEC-2 model</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>rovinná mriežka %1 λ</source>
        <translation>flat grid %1 λ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>miska %1 λ, výška %2 λ</source>
        <translation>cup %1 λ, height %2 λ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ideálna zem</source>
        <translation>perfect ground</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>vodič %1 mm, napájanie %2 λ, reflektor: %3, vinutie %4</source>
        <translation>wire %1 mm, feed %2 λ, reflector: %3, winding %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pravotočivé</source>
        <translation>right-hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ľavotočivé</source>
        <translation>left-hand</translation>
    </message>
</context>
<context>
    <name>AnalysisWindow</name>
    <message>
        <location filename="../app/AnalysisInputs.cpp" line="+48"/>
        <location filename="../app/AnalysisWindowControls.cpp" line="+268"/>
        <source>Výška napájania</source>
        <translation>Feed height</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/AnalysisWindowControls.cpp" line="+8"/>
        <source>Strana reflektora</source>
        <translation>Reflector side</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/AnalysisWindowControls.cpp" line="+2"/>
        <source>Výška misky</source>
        <translation>Cup height</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 musí byť kladné číslo (v násobkoch λ).</source>
        <translation>%1 must be a positive number (in multiples of λ).</translation>
    </message>
    <message>
        <location filename="../app/AnalysisWindow.cpp" line="+32"/>
        <source>Zatiaľ nebol dokončený žiadny výpočet. Zadajte parametre v hlavnom okne a stlačte „Vypočítaj“; analýza sa zobrazí po jeho dokončení.</source>
        <translation>No computation has been completed yet. Enter the parameters in the main window and press “Compute”; the analysis appears when it completes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Návrh: f = %1 MHz, O = %2, Alfa = %3°, n = %4</source>
        <translation>Design: f = %1 MHz, O = %2, Alpha = %3°, n = %4</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>Surový zisk nec2c (bez opravy): %1 %2</source>
        <translation>Raw nec2c gain (uncorrected): %1 %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Model je v poriadku (aj jeho priemerný zisk).</source>
        <translation>The model is fine (so is its average gain).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model je v poriadku (priemerný zisk ukáže výpočet).</source>
        <translation>The model is fine (a computation will show its average gain).</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Analýza helix.txt</source>
        <translation>Helix analysis.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textový súbor (*.TXT)</source>
        <translation>Text file (*.TXT)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analýzu sa nepodarilo uložiť.</source>
        <translation>The analysis could not be saved.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pásmo helix.csv</source>
        <translation>Helix band.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Súbor CSV (*.CSV)</source>
        <translation>CSV file (*.CSV)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pásmo sa nepodarilo uložiť.</source>
        <translation>The band could not be saved.</translation>
    </message>
    <message>
        <location filename="../app/AnalysisWindowControls.cpp" line="-166"/>
        <source>Analýza antény</source>
        <translation>Antenna Analysis</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Kde vzorce programu pre tento návrh prestávajú platiť: každé upozornenie uvádza hranicu a jej zdroj.</source>
        <translation>Where the program&apos;s formulas stop holding for this design: each warning gives the limit and its source.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Uložiť analýzu</source>
        <translation>Save Analysis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uloží zobrazené hodnoty ako textový súbor (Windows-1250).</source>
        <translation>Saves the values shown as a text file (Windows-1250).</translation>
    </message>
    <message>
        <location line="+42"/>
        <source> Overenie v NEC-2 </source>
        <translation> NEC-2 check </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Priemer vodiča špirály v modeli NEC-2; prázdne pole: 0,016 λ. Vhodný je 0,006 λ až 0,05 λ.</source>
        <translation>Diameter of the helix wire in the NEC-2 model; empty field: 0.016 λ. Suitable: 0.006 λ to 0.05 λ.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Priemer vodiča</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Najdlhší čas jedného výpočtu nec2c v sekundách; potom sa výpočet zastaví. Prázdne pole: podľa veľkosti modelu, najmenej 60 s.</source>
        <translation>The longest one nec2c run may take, in seconds; then the run is stopped. Empty field: after the size of the model, at least 60 s.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Časový limit nec2c</source>
        <translation>nec2c time limit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Overiť v NEC-2</source>
        <translation>Check in NEC-2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pásmo</source>
        <translation>Band</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zastaví výpočet NEC-2.</source>
        <translation>Stops the NEC-2 computation.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uložiť pásmo (CSV)</source>
        <translation>Save Band (CSV)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uloží kmitočty pásma NEC-2 so ziskami, osovým pomerom, R, X a PSV ako CSV (stĺpce oddelené bodkočiarkou, Windows-1250).</source>
        <translation>Saves the NEC-2 band frequencies with gains, axial ratio, R, X and VSWR as CSV (semicolon-separated columns, Windows-1250).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kontrola modelu NEC-2: segment kratší ako 4 polomery vodiča alebo dlhší ako λ/10, priemerný zisk mimo 0,95 až 1,05, vodič nie tenší ako medzera medzi závitmi.</source>
        <translation>NEC-2 model check: a segment shorter than 4 wire radii or longer than λ/10, an average gain outside 0.95 to 1.05, a wire no thinner than the gap between turns.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Výška začiatku špirály nad reflektorom, kde ju napája prívod (0,04 λ).</source>
        <translation>Height of the start of the helix above the reflector, where the feed line meets it (0.04 λ).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reflektor</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rovinná mriežka</source>
        <translation>Flat grid</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Miska</source>
        <translation>Cup</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ideálna zem</source>
        <translation>Perfect ground</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rovinná mriežka drôtov so stranou v λ; miska: tá istá mriežka so stenami danej výšky; ideálna zem: nekonečná dokonale vodivá rovina (na porovnanie s učebnicami a publikovanými modelmi).</source>
        <translation>Flat grid: a square grid of wires with its side in λ; cup: the same grid with walls of the given height; perfect ground: an infinite perfectly conducting plane (to compare with textbooks and published models).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Strana štvorcovej mriežky reflektora (0,9 λ).</source>
        <translation>Side of the square reflector grid (0.9 λ).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Výška stien misky nad mriežkou (0,25 λ).</source>
        <translation>Height of the cup walls above the grid (0.25 λ).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vinutie</source>
        <translation>Winding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pravotočivé</source>
        <translation>Right-hand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ľavotočivé</source>
        <translation>Left-hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zmysel vinutia: pravotočivá špirála vyžaruje pravotočivú kruhovú polarizáciu (RHCP), ľavotočivá ľavotočivú (LHCP).</source>
        <translation>Winding sense: a right-hand helix radiates right-hand circular polarization (RHCP), a left-hand one left-hand (LHCP).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Impedancia napájacieho vedenia, ku ktorému sa anténa pripojí (zvyčajne 50 alebo 75 Ohm).</source>
        <translation>Impedance of the feed line the antenna connects to (usually 50 or 75 Ohm).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Impedancia vedenia Z0</source>
        <translation>Line impedance Z0</translation>
    </message>
    <message>
        <location filename="../app/AnalysisWindowNec.cpp" line="+29"/>
        <source>nec2c nie je nainštalovaný</source>
        <translation>nec2c is not installed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vypočíta návrh metódou momentov v NEC-2 (nec2c) na kmitočte f a doplní stĺpec NEC-2 a priebeh NEC-2 v grafoch.</source>
        <translation>Computes the design by the method of moments in NEC-2 (nec2c) at the frequency f and fills in the NEC-2 column and the NEC-2 trace in the charts.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vypočíta zisk, osový pomer a PSV v NEC-2 na %1 kmitočtoch pásma.</source>
        <translation>Computes gain, axial ratio and VSWR in NEC-2 at %1 frequencies of the band.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Časový limit nec2c musí byť kladný počet sekúnd alebo prázdne pole.</source>
        <translation>The nec2c time limit must be a positive number of seconds or an empty field.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>NEC-2 počíta návrh…</source>
        <translation>NEC-2 is computing the design…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NEC-2 počíta pásmo (%1 kmitočtov)…</source>
        <translation>NEC-2 is computing the band (%1 frequencies)…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Výpočet NEC-2 bol zastavený.</source>
        <translation>The NEC-2 computation was stopped.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Výpočet NEC-2 zlyhal.</source>
        <translation>The NEC-2 computation failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Výpočet NEC-2 zlyhal: </source>
        <translation>The NEC-2 computation failed: </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>NEC-2: hotovo za %1 s.</source>
        <translation>NEC-2: done in %1 s.</translation>
    </message>
</context>
<context>
    <name>BatchNec</name>
    <message>
        <location filename="../app/BatchNec.cpp" line="+68"/>
        <source>nec2c nie je nainštalovaný.</source>
        <translation>nec2c is not installed.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Výpočet NEC-2 zlyhal: </source>
        <translation>The NEC-2 computation failed: </translation>
    </message>
    <message>
        <location line="+50"/>
        <source>--reflector je grid, cup alebo ground, nie „%1“.</source>
        <translation>--reflector is grid, cup or ground, not “%1”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--winding je right alebo left, nie „%1“.</source>
        <translation>--winding is right or left, not “%1”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--%1 musí byť kladné číslo, nie „%2“.</source>
        <translation>--%1 must be a positive number, not “%2”.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Upozornenie: </source>
        <translation>Warning: </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>nec2c nevrátil nič.</source>
        <translation>nec2c returned nothing.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>nec2c nevrátil celé pásmo.</source>
        <translation>nec2c did not return the whole band.</translation>
    </message>
</context>
<context>
    <name>BatchOptimize</name>
    <message>
        <location filename="../app/BatchOptimize.cpp" line="+99"/>
        <source>Stavebný list sa nepodarilo vytlačiť (%1)</source>
        <translation>The build sheet could not be printed (%1)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>velmorat: --%1 je rozsah MIN-MAX, nie „%2“.</source>
        <translation>velmorat: --%1 takes a range MIN-MAX, not “%2”.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>velmorat: --processes je kladné celé číslo, nie „%1“.</source>
        <translation>velmorat: --processes takes a positive whole number, not “%1”.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>nec2c nie je nainštalovaný.</source>
        <translation>nec2c is not installed.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>nec2c zlyhal %1-krát, prvýkrát: %2</source>
        <translation>nec2c failed %1 times, first: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tabuľku návrhov sa nepodarilo uložiť (%1)</source>
        <translation>The table of designs could not be saved (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Žiadny návrh nespĺňa podmienky.</source>
        <translation>No design meets the conditions.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Návrh sa nepodarilo uložiť (%1)</source>
        <translation>The design could not be saved (%1)</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <location filename="../app/BatchRun.cpp" line="+144"/>
        <source>--scale je db alebo abs, nie „%1“.</source>
        <translation>--scale is db or abs, not “%1”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--chart je polar, rect alebo both, nie „%1“.</source>
        <translation>--chart is polar, rect or both, not “%1”.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>--%1 %2 je súbor návrhu, ktorý sa číta.</source>
        <translation>--%1 %2 is the design file being read.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--%1 a --%2 zapisujú do toho istého súboru %3.</source>
        <translation>--%1 and --%2 write to the same file %3.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Hodnoty grafu sa nepodarilo uložiť.</source>
        <translation>The chart values could not be saved.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Projekt sa nepodarilo uložiť.</source>
        <translation>The project could not be saved.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analýzu sa nepodarilo uložiť.</source>
        <translation>The analysis could not be saved.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Model NEC-2 sa nepodarilo uložiť.</source>
        <translation>The NEC-2 model could not be saved.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stavebný list sa nepodarilo vytlačiť.</source>
        <translation>The build sheet could not be printed.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Súbor návrhu je zadaný dvakrát.</source>
        <translation>The design file is given twice.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Zadajte najviac jeden súbor návrhu.</source>
        <translation>Give at most one design file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voľba --%1 platí len spolu s --batch.</source>
        <translation>The option --%1 works only together with --batch.</translation>
    </message>
    <message>
        <location filename="../app/BatchOutput.cpp" line="+33"/>
        <source>velmorat: štandardný výstup sa nepodarilo zapísať (%1).</source>
        <translation>velmorat: could not write the standard output (%1).</translation>
    </message>
</context>
<context>
    <name>BuildSheetDocument</name>
    <message>
        <location filename="../app/BuildSheetDocument.cpp" line="+17"/>
        <source>Najprv vypočítajte návrh (Vypočítaj).</source>
        <translation>Compute the design first (Compute).</translation>
    </message>
</context>
<context>
    <name>BuildSheetPrint</name>
    <message>
        <location filename="../app/BuildSheetPrint.cpp" line="+27"/>
        <source>Kmitočet f</source>
        <translation>Frequency f</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Obvod O</source>
        <translation>Circumference O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uhol stúpania Alfa</source>
        <translation>Pitch angle Alfa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Počet závitov n</source>
        <translation>Number of turns n</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zisk podľa NEC-2 (opravený)</source>
        <translation>Gain from NEC-2 (corrected)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zisk podľa Kinga a Wonga</source>
        <translation>Gain after King and Wong</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Osový pomer</source>
        <translation>Axial ratio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Šírka zväzku (−3 dB)</source>
        <translation>Beamwidth (−3 dB)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pásmo</source>
        <translation>Band</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Priemer kostry (os vodiča)</source>
        <translation>Former diameter (wire axis)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vnútorný priemer kostry (pod vodičom)</source>
        <translation>Former inner diameter (under the wire)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rozostup závitov</source>
        <translation>Turn spacing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Osová dĺžka</source>
        <translation>Axial length</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dĺžka jedného závitu</source>
        <translation>Length of one turn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dĺžka vodiča s prívodom</source>
        <translation>Wire length with the lead</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Výška prvého závitu nad reflektorom</source>
        <translation>Height of the first turn above the reflector</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priemer vodiča</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Strana dna misky</source>
        <translation>Side of the cup&apos;s floor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strana reflektora</source>
        <translation>Reflector side</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Výška steny misky</source>
        <translation>Cup wall height</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Impedancia transformátora λ/4, √(R·Z0)</source>
        <translation>Impedance of the λ/4 transformer, √(R·Z0)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Výška pásika nad reflektorom</source>
        <translation>Strip height above the reflector</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Šírka pásika</source>
        <translation>Strip width</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dĺžka pásika (λ/4 · k)</source>
        <translation>Strip length (λ/4 · k)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>štvorcová drôtená mriežka</source>
        <translation>square wire grid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>štvorcová miska z drôtenej mriežky</source>
        <translation>square cup of wire grid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vodivá rovina, čo najväčšia</source>
        <translation>conducting plane, as large as possible</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+176"/>
        <source>Stavebný list</source>
        <translation>Build Sheet</translation>
    </message>
    <message>
        <location line="-149"/>
        <source>Šablóna vinutia – strana %1 z %2 (rad %3 z %4, stĺpec %5 z %6)</source>
        <translation>Winding template – page %1 of %2 (row %3 of %4, column %5 of %6)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>okraj pri reflektore</source>
        <translation>edge at the reflector</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Mierka 100 mm</source>
        <translation>Scale 100 mm</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Návrh</source>
        <translation>Design</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Čo anténa dá</source>
        <translation>What the antenna gives</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rozmery</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reflektor</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zmysel vinutia</source>
        <translation>Winding sense</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pravotočivý (pravotočivá kruhová polarizácia)</source>
        <translation>right-hand (right-hand circular polarization)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ľavotočivý (ľavotočivá kruhová polarizácia)</source>
        <translation>left-hand (left-hand circular polarization)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prispôsobenie k Z0</source>
        <translation>Matching to Z0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impedancia vedenia Z0</source>
        <translation>Line impedance Z0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vstupný odpor skrutkovice R</source>
        <translation>Input resistance of the helix R</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>— (pásik s touto impedanciou nemá rozumnú šírku)</source>
        <translation>— (a strip of this impedance has no sensible width)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Činiteľ skrátenia vedenia k</source>
        <translation>Velocity factor of the line k</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pásik ležiaci na izolácii nad reflektorom, vedený od konektora k začiatku skrutkovice; šírka podľa: </source>
        <translation>A strip lying on insulation above the reflector, running from the connector to the start of the helix; width after: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Šablóna vinutia</source>
        <translation>Winding template</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pásik (obvod kostry × výška)</source>
        <translation>Strip (former circumference × height)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strán šablóny</source>
        <translation>Template pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 v rade, %3 radov)</source>
        <translation>%1 (%2 a row, %3 rows)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vytlačte v mierke 1 : 1, bez prispôsobenia strane: úsečka „Mierka 100 mm“ musí merať 100 mm. Strany zlepte podľa rámikov, pásik oviňte okolo kostry okrajom k reflektoru tak, aby sa šev zhodoval so začiatkom čiar; vodič kladte po šikmých čiarach, značky sú po štvrtine závitu, čísla po celých závitoch.</source>
        <translation>Print at a scale of 1 : 1, without fitting to the page: the bar “Scale 100 mm” must measure 100 mm. Glue the pages along their frames, wrap the strip around the former with its edge toward the reflector so that the seam meets the start of the lines; lay the wire along the slanted lines, the marks are a quarter turn apart, the numbers count whole turns.</translation>
    </message>
</context>
<context>
    <name>ChartSettingsDialog</name>
    <message>
        <location filename="../charts/ChartSettingsDialog.cpp" line="+33"/>
        <source>V políčku: &quot;Mimimálna hodnota F(theta)&quot; sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak &quot;-&quot;. </source>
        <translation>The field &quot;Minimum value F(theta)&quot; holds no number or more than one &quot;-&quot; sign. </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../charts/ChartSettingsDialogControls.cpp" line="+23"/>
        <source> Nastavenia grafu </source>
        <translation> Chart settings </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Typ grafu </source>
        <translation> Chart type </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Hodnoty grafu </source>
        <translation> Chart values </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Zmena hodnôt sa aplikuje až po výpočte.</source>
        <translation>Changed values take effect after the next computation.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Polárny graf</source>
        <translation>Polar chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pravouhlý graf</source>
        <translation>Rectangular chart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zobraziť mriežku</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Po výpočte automaticky zobraziť graf</source>
        <translation>Show the chart after computing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priehľadný graf</source>
        <translation>Transparent chart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hlavné okno na popredí</source>
        <translation>Main window on top</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vykreslovať charakteristiku pri zmene</source>
        <translation>Redraw the pattern on a change</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zobrazovať nápovedu</source>
        <translation>Show hints</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>veľkosti okna grafu</source>
        <translation>of the chart window size</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priebeh NEC-2</source>
        <translation>NEC-2 trace</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Graf v absolútnch hodnotách</source>
        <translation>Chart in absolute values</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Graf v decibeloch (dB)</source>
        <translation>Chart in decibels (dB)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Minimálna hodnota F(Theta) =</source>
        <translation>Minimum value F(Theta) =</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Pôvodná</source>
        <translation>Default</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Farba okolia grafu :</source>
        <translation>Background colour :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Farba výplne grafu :</source>
        <translation>Fill colour :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Farba priebehu :</source>
        <translation>Trace colour :</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Graf vyžarovacej charakteristiky bude v decibeloch od dohnoty F(theta)dB až po 0dB</source>
        <translation>The radiation pattern chart is drawn in decibels from F(theta)dB up to 0dB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Graf vyžarovacej charakteristiky bude v rozmedzí hodnôt 0 až 1.</source>
        <translation>The radiation pattern chart is drawn in values from 0 to 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F(Theta): Záporné reálne číslo v rozsahu -1000dB až -3dB, napríklad: -50dB</source>
        <translation>F(Theta): A negative real number from -1000dB to -3dB, for example: -50dB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kliknutím nastavíte farbu okolia.</source>
        <translation>Click to set the background colour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kliknutím nastavíte farbu výplne.</source>
        <translation>Click to set the fill colour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kliknutím nastavíte farbu priebehu.</source>
        <translation>Click to set the trace colour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Po overení v NEC-2 (okno Analýza antény) kreslí oba grafy aj priebeh vypočítaný NEC-2.</source>
        <translation>After a NEC-2 check (Antenna Analysis window) both charts also draw the trace NEC-2 computed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kliknutím nastavíte farbu priebehu NEC-2.</source>
        <translation>Click to set the colour of the NEC-2 trace.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kliknutím nastabíte pôvodnú farbu okolia.</source>
        <translation>Click to restore the default background colour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kliknutím nastabíte pôvodnú farbu výplne.</source>
        <translation>Click to restore the default fill colour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kliknutím nastabíte pôvodnú farbu priebehu.</source>
        <translation>Click to restore the default trace colour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Klinutím uložíte hodnoty a zatvoríte toto okno.</source>
        <translation>Click to keep the values and close this window.</translation>
    </message>
</context>
<context>
    <name>ChartValuesWindow</name>
    <message>
        <location filename="../app/ChartValuesWindow.cpp" line="+29"/>
        <source>Hodnoty grafu</source>
        <translation>Chart Values</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uhol [deg]</source>
        <translation>Angle [deg]</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <location filename="../charts/ChartWindow.cpp" line="+50"/>
        <source>Vyžarovacia charakteristika</source>
        <translation>Radiation Pattern</translation>
    </message>
    <message>
        <location line="+126"/>
        <source> – f = %1 MHz, O = %2, Alfa = %3°, n = %4</source>
        <translation> – f = %1 MHz, O = %2, Alpha = %3°, n = %4</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <location filename="../app/DesignFile.cpp" line="+35"/>
        <source>Súbor %1 nie je súbor návrhu Velmorat: je väčší ako %2 MB.</source>
        <translation>The file %1 is not a Velmorat design file: it is larger than %2 MB.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Súbor %1 sa nepodarilo otvoriť.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Súbor %1 %2.</source>
        <translation>The file %1 %2.</translation>
    </message>
    <message>
        <location filename="../app/DesignJson.cpp" line="+398"/>
        <source>nie je súbor návrhu Velmorat alebo je neúplný</source>
        <translation>is not a Velmorat design file or is incomplete</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nie je súbor návrhu Velmorat</source>
        <translation>is not a Velmorat design file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>nemá platnú verziu formátu</source>
        <translation>has no valid format version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>je z novšej verzie programu (formát %1, tento program číta %2)</source>
        <translation>is from a newer version of the program (format %1, this program reads %2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>má chybnú hodnotu „%1“: %2</source>
        <translation>has a wrong value “%1”: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>má chybnú alebo chýbajúcu hodnotu „%1“</source>
        <translation>has a wrong or missing value “%1”</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>viac ako %1 znakov, koľko pojme políčko</source>
        <translation>more than the %1 characters the field holds</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>znak „%1“, ktorý políčko neprijme</source>
        <translation>the character “%1”, which the field does not accept</translation>
    </message>
</context>
<context>
    <name>DesignWarnings</name>
    <message>
        <location filename="../app/AnalysisText.cpp" line="+99"/>
        <source>Osový režim (Kraus, Antennas): obvod asi 0,8 až 1,2 λ, uhol stúpania 12° až 15°, aspoň 3 závity. Mimo nich špirála nevyžaruje pozdĺž osi a vzorce programu dávajú čísla bez významu.</source>
        <translation>Axial mode (Kraus, Antennas): circumference about 0.8 to 1.2 λ, pitch angle 12° to 15°, at least 3 turns. Outside these the helix does not radiate along its axis and the program&apos;s formulas give meaningless numbers.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Klasický zisk 15·n·Cλ²·Sλ (Kraus): uhol stúpania 12° až 14°, obvod 3/4 až 4/3 λ, viac ako 3 závity. Aj v týchto medziach je o 1 až 5 dB vyšší ako merané zisky.</source>
        <translation>Classic gain 15·n·Cλ²·Sλ (Kraus): pitch angle 12° to 14°, circumference 3/4 to 4/3 λ, more than 3 turns. Even within these limits it is 1 to 5 dB above measured gains.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980): zmerané špirály s uhlom stúpania 12,8° až 14°, dĺžkou 1 až 8 λ (asi 5 až 35 závitov) a obvodom 0,8 až 1,2 λ.</source>
        <translation>Gain after King and Wong (IEEE Trans. AP-28, 1980): measured helices with a pitch angle of 12.8° to 14°, a length of 1 to 8 λ (about 5 to 35 turns) and a circumference of 0.8 to 1.2 λ.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../app/HelpWindow.cpp" line="+51"/>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>IntegralsWindow</name>
    <message>
        <location filename="../specfun/IntegralsWindow.cpp" line="+39"/>
        <source>Výpočet integrálnych funkcií</source>
        <translation>Integral Functions</translation>
    </message>
    <message>
        <location filename="../specfun/IntegralsWindowControls.cpp" line="+107"/>
        <source>Sin(x) a Cos(x) integrál</source>
        <translation>Sine and cosine integrals</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X: Reálne číslo okrem 0, napríklad: 1</source>
        <translation>X: A real number other than 0, for example: 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velmorat - Prebieha výpočet intrgtálov Sin(x) a Cos(x)...</source>
        <translation>Velmorat - Computing the sine and cosine integrals...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fresnelov integrál</source>
        <translation>Fresnel integral</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>X: Reálne číslo, napríklad: 1</source>
        <translation>X: A real number, for example: 1</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Velmorat - Prebieha výpočet Fresnelovho integrálu...</source>
        <translation>Velmorat - Computing the Fresnel integral...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Besselove funkcie</source>
        <translation>Bessel functions</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Velmorat - Prebieha výpočet Besselovhých funkcií...</source>
        <translation>Velmorat - Computing the Bessel functions...</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>n: Celé číslo, napríklad: 0</source>
        <translation>n: A whole number, for example: 0</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Vypopočítaj</source>
        <translation>Compute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presnosť =</source>
        <translation>Precision =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Presnosť: Kladné celé číslo, napríklad: 1e6</source>
        <translation>Precision: A positive whole number, for example: 1e6</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/ChartRunView.cpp" line="+17"/>
        <source>Velmorat - Prebieha výpočet vyžarovacej funkcie...</source>
        <translation>Velmorat - Computing the radiation function...</translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="+72"/>
        <source>Súbor PDF sa nepodarilo zapísať.</source>
        <translation>The PDF file could not be written.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Graf sa nepodarilo vytlačiť. Nainštaljte prosím tlačiareň.</source>
        <translation>The chart could not be printed. Please install a printer.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&amp;Zobraziť hodnoty</source>
        <translation>&amp;Show Values</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uložiť p&amp;rojekt *.TXT*</source>
        <translation>&amp;Save Project *.TXT*</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uložiť &amp;hodnoty grafu *.CSV*</source>
        <translation>&amp;Save Chart Values *.CSV*</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pravouhlý graf</source>
        <translation>&amp;Rectangular chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;olárny graf</source>
        <translation>&amp;Polar chart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exportovať model NEC-2 *.NEC*</source>
        <translation>&amp;Export NEC-2 Model *.NEC*</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Otvoriť návrh…</source>
        <translation>&amp;Open Design…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Uložiť návrh…</source>
        <translation>&amp;Save Design…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Koniec !</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Nstavenia programu</source>
        <translation>&amp;Program Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Simulácia špirálovej antény</source>
        <translation>&amp;Helical Antenna Simulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Výpočet integrálnych funkcií</source>
        <translation>&amp;Integral Functions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Analýza antény</source>
        <translation>&amp;Antenna Analysis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;O špirálových anténach</source>
        <translation>&amp;About Helical Antennas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O p&amp;rograme</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Optimalizácia návrhu</source>
        <translation>&amp;Design Optimisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;tavebný list…</source>
        <translation>&amp;Build Sheet…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> &amp;Súbor </source>
        <translation> &amp;File </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Posledné návrhy</source>
        <translation>&amp;Recent Designs</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Vytlačiť graf</source>
        <translation>&amp;Print Chart</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> &amp;Nastavenia </source>
        <translation> &amp;Settings </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nás&amp;troje</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> &amp;Pomoc </source>
        <translation> &amp;Help </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Error -&gt; f</source>
        <translation>Error -&gt; f</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Stavebný list sa nepodarilo vytlačiť.</source>
        <translation>The build sheet could not be printed.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>            Alokácia pamäte</source>
        <translation>         Allocating memory</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inicializácia pravouhlého grfau</source>
        <translation>Setting up the rectangular chart</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>   Inicializácia polárneho grfau</source>
        <translation>   Setting up the polar chart</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>                        OK</source>
        <translation>                        OK</translation>
    </message>
    <message>
        <location filename="../app/MainWindowCompute.cpp" line="+30"/>
        <source>Projekt helix</source>
        <translation>Helix project</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textový súbor (*.TXT)</source>
        <translation>Text file (*.TXT)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Projekt sa nepodarilo uložiť.</source>
        <translation>The project could not be saved.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vyžarovacia charakteristika</source>
        <translation>Radiation Pattern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Súbory Excel (*.csv);;Textové súbory (*.txt)</source>
        <translation>Excel files (*.csv);;Text files (*.txt)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hodnoty grafu sa nepodarilo uložiť.</source>
        <translation>The chart values could not be saved.</translation>
    </message>
    <message>
        <location filename="../app/MainWindowControls.cpp" line="+70"/>
        <source> Vstupné parametre </source>
        <translation> Input parameters </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pracovná rekvencia :</source>
        <translation>Operating frequency :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lambda [m]:</source>
        <translation>Lambda [m]:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obvod špirály O=(3/4 až 4/3)*Lambda :</source>
        <translation>Circumference O=(3/4 to 4/3)*Lambda :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uhol stúpania závitu  Alfa = 12° až 15° :</source>
        <translation>Pitch angle  Alfa = 12° to 15° :</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+16"/>
        <source>Deg</source>
        <translation>Deg</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Počet závitov n&gt;3 :</source>
        <translation>Number of turns n&gt;3 :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>záv.</source>
        <translation>turns</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Výpočet </source>
        <translation> Computation </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Najmenší krok uhla :</source>
        <translation>Smallest angle step :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vypočítaj</source>
        <translation>Compute</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Postup výpočtu :</source>
        <translation>Progress :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zobraziť graf</source>
        <translation>Show Chart</translation>
    </message>
    <message>
        <location line="+21"/>
        <source> Vypočítané hodnoty </source>
        <translation> Computed values </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zisk antény :</source>
        <translation>Antenna gain :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rezistancia antény:</source>
        <translation>Antenna resistance:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dĺžka špirály :</source>
        <translation>Helix length :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rozostup závitov :</source>
        <translation>Turn spacing :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priemer špirály :</source>
        <translation>Helix diameter :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dĺžka jedného závitu :</source>
        <translation>Length of one turn :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dĺžka vodiča špirály</source>
        <translation>Helix wire length</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priemer reflektora min :</source>
        <translation>Reflector diameter min :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Aktuálna vlnová dĺžka pracovnej frekvencie.</source>
        <translation>The wavelength of the operating frequency.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>f: Kladné reálne číslo, napríklad: 2400</source>
        <translation>f: A positive real number, for example: 2400</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O: Kladné reálne číslo, napríklad: 1</source>
        <translation>O: A positive real number, for example: 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alfa: Kladné reálne číslo v rozsahu 1° až 89°, napríklad: 13,5°</source>
        <translation>Alfa: A positive real number from 1° to 89°, for example: 13.5°</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n: Kladné celé číslo, napríklad: 10</source>
        <translation>n: A positive whole number, for example: 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>k: Kladné reálne číslo maximum=37, napríklad: 0,1</source>
        <translation>k: A positive real number, maximum=37, for example: 0.1</translation>
    </message>
    <message>
        <location filename="../app/MainWindowDesign.cpp" line="+13"/>
        <source>Návrh Velmorat (*.velmorat)</source>
        <translation>Velmorat design (*.velmorat)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Návrh helix.velmorat</source>
        <translation>Helix design.velmorat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Návrh sa nepodarilo uložiť.</source>
        <translation>The design could not be saved.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>(žiadne)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location filename="../app/MainWindowNec.cpp" line="+35"/>
        <source>Helix.nec</source>
        <translation>Helix.nec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model NEC-2 (*.nec)</source>
        <translation>NEC-2 model (*.nec)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Model NEC-2 sa nepodarilo uložiť.</source>
        <translation>The NEC-2 model could not be saved.</translation>
    </message>
    <message>
        <location filename="../app/MainWindowDocument.cpp" line="+78"/>
        <source>G: klasický odhad zisku podľa Krausa, 10·log10(15·n·Cλ²·Sλ). Merané zisky aj výpočty metódou momentov (NEC-2) vychádzajú o 1 až 5 dB nižšie, viac pri dlhých špirálach.</source>
        <translation>G: Kraus&apos;s classic gain estimate, 10·log10(15·n·Cλ²·Sλ). Measured gains and method-of-moments computations (NEC-2) come out 1 to 5 dB lower, more for long helices.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>NEC-2: %1 dBi (najvyšší zisk nec2c opravený priemerným ziskom).</source>
        <translation>NEC-2: %1 dBi (peak nec2c gain corrected by the average gain).</translation>
    </message>
</context>
<context>
    <name>NecBandCsv</name>
    <message>
        <location filename="../app/AnalysisText.cpp" line="-71"/>
        <source>f [MHz];G [dBi];G nec2c [dBi];RHCP [dBic];LHCP [dBic];Osový pomer [dB];R [Ohm];X [Ohm];PSV</source>
        <translation>f [MHz];G [dBi];G nec2c [dBi];RHCP [dBic];LHCP [dBic];Axial ratio [dB];R [Ohm];X [Ohm];VSWR</translation>
    </message>
</context>
<context>
    <name>OptimizeInputs</name>
    <message>
        <location filename="../app/OptimizeInputs.cpp" line="+36"/>
        <source>Frekvencia musí byť kladné číslo (MHz).</source>
        <translation>The frequency must be a positive number (MHz).</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Obvod</source>
        <translation>Circumference</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Uhol Alfa</source>
        <translation>Pitch angle Alfa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: zadajte číslo.</source>
        <translation>%1: enter a number.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Počet závitov musí byť celé číslo.</source>
        <translation>The number of turns must be a whole number.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Najväčšia dĺžka musí byť kladné číslo (m) alebo prázdna.</source>
        <translation>The greatest length must be a positive number (m) or empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impedancia vedenia Z0 musí byť kladné číslo.</source>
        <translation>The line impedance Z0 must be a positive number.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cieľový zisk musí byť číslo (dBi).</source>
        <translation>The target gain must be a number (dBi).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Najväčšie PSV musí byť číslo aspoň 1.</source>
        <translation>The greatest VSWR must be a number of at least 1.</translation>
    </message>
</context>
<context>
    <name>OptimizeWindow</name>
    <message>
        <location filename="../app/OptimizeWindow.cpp" line="+58"/>
        <source>Optimalizácia návrhu</source>
        <translation>Design Optimisation</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Obmedzenia</source>
        <translation>Limits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pracovná frekvencia</source>
        <translation>Operating frequency</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Najväčšia osová dĺžka špirály (n·S); prázdne: bez obmedzenia</source>
        <translation>Largest axial length of the helix (n·S); empty: no limit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Najmenší počet závitov</source>
        <translation>Smallest number of turns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Najväčší počet závitov</source>
        <translation>Largest number of turns</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Najmenší obvod v násobkoch λ</source>
        <translation>Smallest circumference in multiples of λ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Najväčší obvod v násobkoch λ</source>
        <translation>Largest circumference in multiples of λ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Najmenší uhol stúpania</source>
        <translation>Smallest pitch angle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Najväčší uhol stúpania</source>
        <translation>Largest pitch angle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frekvencia</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Najväčšia dĺžka</source>
        <translation>Maximum length</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Závity</source>
        <translation>Turns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Obvod O</source>
        <translation>Circumference O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uhol Alfa</source>
        <translation>Angle Alpha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model NEC-2</source>
        <translation>NEC-2 model</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priemer drôtu; prázdne: 0,016 λ</source>
        <translation>Wire diameter; empty: 0.016 λ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Výška začiatku špirály nad reflektorom (0,04 λ).</source>
        <translation>Height of the start of the helix above the reflector (0.04 λ).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rovinná mriežka</source>
        <translation>Flat grid</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Miska</source>
        <translation>Cup</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ideálna zem</source>
        <translation>Perfect ground</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Strana štvorcovej mriežky reflektora (0,9 λ).</source>
        <translation>Side of the square reflector grid (0.9 λ).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Výška stien misky nad mriežkou (0,25 λ).</source>
        <translation>Height of the cup walls above the grid (0.25 λ).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pravotočivé</source>
        <translation>Right-hand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ľavotočivé</source>
        <translation>Left-hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impedancia napájacieho vedenia</source>
        <translation>Feed line impedance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priemer drôtu</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Výška napájania</source>
        <translation>Feed height</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reflektor</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strana reflektora</source>
        <translation>Reflector side</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Výška misky</source>
        <translation>Cup height</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vinutie</source>
        <translation>Winding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impedancia vedenia Z0</source>
        <translation>Line impedance Z0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cieľ</source>
        <translation>Goal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Najväčší zisk NEC-2</source>
        <translation>Highest NEC-2 gain</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Najkratšia špirála so ziskom aspoň</source>
        <translation>Shortest helix with a gain of at least</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cieľový opravený zisk NEC-2</source>
        <translation>Target corrected NEC-2 gain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSV voči Z0 najviac</source>
        <translation>VSWR against Z0 at most</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Najväčšie PSV voči Z0</source>
        <translation>Largest VSWR against Z0</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pomer osí v osi vždy najviac 3 dB.</source>
        <translation>Axial ratio on the axis always at most 3 dB.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hľadať</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Použiť</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vybraný návrh do hlavného okna (reflektor, vinutie a drôt do analýzy antény)</source>
        <translation>Selected design into the main window (reflector, winding and wire into the antenna analysis)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>f [MHz]</source>
        <translation>f [MHz]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O [λ]</source>
        <translation>O [λ]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alfa [°]</source>
        <translation>Alpha [°]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dĺžka [m]</source>
        <translation>Length [m]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zisk NEC-2 [dBi]</source>
        <translation>NEC-2 gain [dBi]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pomer osí [dB]</source>
        <translation>Axial ratio [dB]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R + jX [Ω]</source>
        <translation>R + jX [Ω]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PSV</source>
        <translation>VSWR</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Zadajte cieľový zisk (dBi).</source>
        <translation>Enter the target gain (dBi).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>nec2c nie je nainštalovaný</source>
        <translation>nec2c is not installed</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hľadá sa…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Najlepší zatiaľ: n = %1, O = %2 λ, Alfa = %3°, dĺžka %4 m, zisk %5 dBi, pomer osí %6 dB.</source>
        <translation>Best so far: n = %1, O = %2 λ, Alpha = %3°, length %4 m, gain %5 dBi, axial ratio %6 dB.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zatiaľ žiadny návrh nespĺňa podmienky.</source>
        <translation>No design meets the conditions yet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Výpočtov nec2c: %1, zlyhalo: %2.</source>
        <translation>nec2c runs: %1, failed: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prvé zlyhanie: %1</source>
        <translation>First failure: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Hľadanie bolo zastavené.</source>
        <translation>The search was stopped.</translation>
    </message>
</context>
<context>
    <name>PolarChartWindow</name>
    <message>
        <location filename="../charts/PolarChartWindow.cpp" line="+51"/>
        <source>Polárny graf</source>
        <translation>Polar chart</translation>
    </message>
</context>
<context>
    <name>ProjectReport</name>
    <message>
        <location filename="../app/ProjectReport.cpp" line="+23"/>
        <source> v čase: </source>
        <translation> at: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Projekt vytvorený dňa:</source>
        <translation>Project created on:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vstupné parametre:</source>
        <translation>Input parameters:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Frekvencia                = </source>
        <translation>  Frequency                 = </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Koeficient obvodu špirály = </source>
        <translation>  Circumference factor      = </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Uhol stúpania závitu      = </source>
        <translation>  Pitch angle               = </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Počet závitov             = </source>
        <translation>  Number of turns           = </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> záv.</source>
        <translation> turns</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vypočítané hodnoty:</source>
        <translation>Computed values:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Zisk antény               = </source>
        <translation>  Antenna gain              = </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Rezistancia antény        = </source>
        <translation>  Antenna resistance        = </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Dĺžka špirály             = </source>
        <translation>  Helix length              = </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Priemer špirály           = </source>
        <translation>  Helix diameter            = </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Rozostup závitov          = </source>
        <translation>  Turn spacing              = </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Dĺžky jedného závitu      = </source>
        <translation>  Length of one turn        = </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Dĺžka vodiča špirály      = </source>
        <translation>  Helix wire length         = </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Priemer reflektora        = min.</source>
        <translation>  Reflector diameter        = min.</translation>
    </message>
</context>
<context>
    <name>RectChartWindow</name>
    <message>
        <location filename="../charts/RectChartWindow.cpp" line="+59"/>
        <source>Pravouhlý graf</source>
        <translation>Rectangular chart</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Uhol [°]</source>
        <translation>Angle [°]</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <location filename="../app/Splash.cpp" line="+14"/>
        <source>Nastavenie</source>
        <translation>Setting up</translation>
    </message>
</context>
<context>
    <name>SweepWindow</name>
    <message>
        <location filename="../sweep/SweepWindow.cpp" line="+50"/>
        <source>Simulácia špirálovej antény</source>
        <translation>Helical Antenna Simulation</translation>
    </message>
    <message>
        <location line="+262"/>
        <source>Velmorat - Prebieha simulácia zmeny obvodu špirály...</source>
        <translation>Velmorat - Simulating a change of circumference...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velmorat - Prebieha simulácia zmeny uhla stúpania špirály...</source>
        <translation>Velmorat - Simulating a change of pitch angle...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velmorat - Prebieha simulácia zmeny počtu závitov špirály...</source>
        <translation>Velmorat - Simulating a change of the number of turns...</translation>
    </message>
    <message>
        <location filename="../sweep/SweepWindowControls.cpp" line="+37"/>
        <source> Parametre simulácie </source>
        <translation> Simulation parameters </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Vplyv zmeny parametra antény na vyžarovaciu charakteristiku </source>
        <translation> Effect of an antenna parameter on the radiation pattern </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>F=f(O) - Zmena obvodu špirály</source>
        <translation>F=f(O) - Change of circumference</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F=f(Alfa) - Zmena uhla stúpania závitu</source>
        <translation>F=f(Alfa) - Change of pitch angle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F=f(N) - Zmena počtu závitov</source>
        <translation>F=f(N) - Change of turns</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N-celé číslo</source>
        <translation>N whole</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>O/Lambda_min: Kladné reálne číslo menšie ako O/Lambda_max.</source>
        <translation>O/Lambda_min: A positive real number less than O/Lambda_max.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O/Lambda_max: Kladné reálne číslo väčšie ako O/Lambda_min.</source>
        <translation>O/Lambda_max: A positive real number greater than O/Lambda_min.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alfa_min: Kladné reálne číslo menšie ako Alfa_max.</source>
        <translation>Alfa_min: A positive real number less than Alfa_max.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alfa_max: Kladné reálne číslo väčšie ako Alfa_min a menšie ako 90°</source>
        <translation>Alfa_max: A positive real number greater than Alfa_min and less than 90°</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N_min: Kladné reálne/celé číslo menšie ako N_max.</source>
        <translation>N_min: A positive real/whole number less than N_max.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N_max: Kladné reálne/celé číslo väčšie ako N_min.</source>
        <translation>N_max: A positive real/whole number greater than N_min.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>záv</source>
        <translation>turns</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Štart</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Počet krokov=</source>
        <translation>Steps=</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PK: Kladné celé číslo, napríklad: 1000</source>
        <translation>PK: A positive whole number, for example: 1000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Presnosť uhla =</source>
        <translation>Precision =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PU: Kladné celé číslo väčšie ako 35, napríklad: 1800</source>
        <translation>PU: A positive whole number greater than 35, for example: 1800</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Oneskorenie =</source>
        <translation>Delay =</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Onesk.: Kladné celé číslo od 1ms do 99999ms, napríklad: 10ms</source>
        <translation>Delay: A positive whole number from 1ms to 99999ms, for example: 10ms</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Graf dB</source>
        <translation>dB chart</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fmin: Záporné reálne číslo v rozsahu -1000dB až -3dB, napríklad: -50dB</source>
        <translation>Fmin: A negative real number from -1000dB to -3dB, for example: -50dB</translation>
    </message>
</context>
<context>
    <name>TBandChart</name>
    <message>
        <location filename="../app/BandChart.cpp" line="+166"/>
        <source>Pásmo ešte nebolo prepočítané v NEC-2.</source>
        <translation>The band has not been computed in NEC-2 yet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zisk [dBi]</source>
        <translation>Gain [dBi]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Osový pomer [dB]</source>
        <translation>Axial ratio [dB]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PSV</source>
        <translation>VSWR</translation>
    </message>
</context>
<context>
    <name>ValuesWindow</name>
    <message>
        <location filename="../app/ValuesWindow.cpp" line="+27"/>
        <source>Vypočítané hodnoty</source>
        <translation>Computed Values</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hodnoty samostatne</source>
        <translation>Separate Values</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <location filename="../app/TextExport.cpp" line="+24"/>
        <location line="+34"/>
        <source>chýba kódovanie windows-1250</source>
        <translation>the windows-1250 encoding is missing</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <location filename="../model/BuildSheet.cpp" line="+114"/>
        <source>Hammerstad (1975), mikropásik bez dielektrika (εr = 1), pásik nulovej hrúbky</source>
        <translation>Hammerstad (1975), microstrip without dielectric (εr = 1), strip of zero thickness</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Návrh nemá rozmery, z ktorých sa dá stavať.</source>
        <translation>The design has no dimensions one could build from.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priemer vodiča musí byť väčší ako 0.</source>
        <translation>The wire diameter must be greater than 0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vodič musí byť tenší ako priemer závitu.</source>
        <translation>The wire must be thinner than the turn diameter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../model/NecGeometry.cpp" line="+119"/>
        <source>Vodič musí byť tenší ako rozostup závitov.</source>
        <translation>The wire must be thinner than the turn spacing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impedancia Z0 musí byť väčšia ako 0.</source>
        <translation>The impedance Z0 must be greater than 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Výška pásika nad reflektorom musí byť väčšia ako 0.</source>
        <translation>The height of the strip above the reflector must be greater than 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Činiteľ skrátenia vedenia musí byť väčší ako 0 a najviac 1.</source>
        <translation>The velocity factor of the line must be greater than 0 and at most 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vstupný odpor musí byť väčší ako 0.</source>
        <translation>The input resistance must be greater than 0.</translation>
    </message>
    <message>
        <location filename="../model/DesignInput.cpp" line="+28"/>
        <source>V políčku: &quot;Mimimálna hodnota F(theta)&quot; sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak &quot;-&quot;. F(theta) zmeníte v nastaveniach.</source>
        <translation>The field &quot;Minimum value F(theta)&quot; holds no number or more than one &quot;-&quot; sign. You can change F(theta) in the settings.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>V políčku: &quot;Pracovná frekvencia&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;Operating frequency&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pracovná frekvencia &quot;f&quot; musí byť kladné reálne číslo väčšie ako 0.</source>
        <translation>The operating frequency &quot;f&quot; must be a positive real number greater than 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>V políčku: &quot;Obvod špirály&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;Circumference&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Obvod špirály &quot;O&quot; musí byť kladné reálne číslo väčšie ako 0.</source>
        <translation>The circumference &quot;O&quot; must be a positive real number greater than 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>V políčku: &quot;Uhol stúpania závitu&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;Pitch angle&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uhol stúpania závitu &quot;Alfa&quot; musí byť kladné reálne číslo väčšie ako 0.</source>
        <translation>The pitch angle &quot;Alfa&quot; must be a positive real number greater than 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Uhol stúpania závitu &quot;Alfa&quot; musí byť kladné reálne číslo menšie ako 90°.</source>
        <translation>The pitch angle &quot;Alfa&quot; must be a positive real number less than 90°.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../model/SweepInput.cpp" line="+49"/>
        <source>V políčku: &quot;Počet závitov&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;Number of turns&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Počet závitov &quot;n&quot; musí byť celé kladné číslo väčšie ako 0.</source>
        <translation>The number of turns &quot;n&quot; must be a positive whole number greater than 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>V políčku: &quot;Najmenší krok uhla&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;Smallest angle step&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../model/RedrawInput.cpp" line="+32"/>
        <source>Najmenší krok uhla &quot;k&quot; musí byť kladné reálne číslo väčšie ako 0 a mešie ako 37.</source>
        <translation>The smallest angle step &quot;k&quot; must be a positive real number greater than 0 and less than 37.</translation>
    </message>
    <message>
        <location filename="../model/FloorRule.h" line="+21"/>
        <source>Mimimálna hodnota F(theta) musí byť reálne záporné číslo v rozsahu (-1000 až -3)dB. F(theta) zmeníte v nastaveniach.</source>
        <translation>The minimum value F(theta) must be a negative real number in the range (-1000 to -3)dB. You can change F(theta) in the settings.</translation>
    </message>
    <message>
        <location filename="../model/IntegralInput.cpp" line="+22"/>
        <source>V políčku premennej &quot;X&quot; sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak &quot;-&quot;. Zadajte prosím reálne číslo okrem 0.</source>
        <translation>The field of the variable &quot;X&quot; holds no number or more than one &quot;-&quot; sign. Please enter a real number other than 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>V políčku premennej &quot;X&quot; sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak &quot;-&quot;. Zadajte prosím reálne číslo vrátane 0.</source>
        <translation>The field of the variable &quot;X&quot; holds no number or more than one &quot;-&quot; sign. Please enter a real number, 0 included.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>V políčku &quot;Presnosť&quot; sa nenachádza žiadne číslo. Zadajte prosím celé kladné číslo okrem nuly.</source>
        <translation>The field &quot;Precision&quot; holds no number. Please enter a positive whole number other than zero.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>V políčku &quot;Presnosť&quot; sa nenachádza žiadne číslo.. Zadajte prosím kladné celé číslo okrem nuly.</source>
        <translation>The field &quot;Precision&quot; holds no number. Please enter a positive whole number other than zero.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>V políčku &quot;Presnosť&quot; sa nenachádza žiadne číslo. Zadajte prosím kladné celé číslo okrem nuly.</source>
        <translation>The field &quot;Precision&quot; holds no number. Please enter a positive whole number other than zero.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Premenná &quot;X&quot; na nesmie rovnať nule.</source>
        <translation>The variable &quot;X&quot; must not equal zero.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Presnosť musí byť kladné celé číslo.</source>
        <translation>The precision must be a positive whole number.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>V políčku rád Besselovej funkcie &quot;n&quot; sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak &quot;-&quot;. Zadajte prosím celé číslo v rátane nuly.</source>
        <translation>The field of the Bessel function&apos;s order &quot;n&quot; holds no number or more than one &quot;-&quot; sign. Please enter a whole number, zero included.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Premenná &quot;X&quot; je príliš veľká: integrál sa s ňou nedá vypočítať.</source>
        <translation>The variable &quot;X&quot; is too large: the integral cannot be computed with it.</translation>
    </message>
    <message>
        <location filename="../model/NecDeck.cpp" line="+246"/>
        <source>Pásmo potrebuje 2 až 1000 kmitočtov.</source>
        <translation>The band needs 2 to 1000 frequencies.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kmitočty pásma sú mimo rozsahu.</source>
        <translation>The band&apos;s frequencies are out of range.</translation>
    </message>
    <message>
        <location filename="../model/NecGeometry.cpp" line="-88"/>
        <location filename="../model/Optimize.cpp" line="+115"/>
        <source>Kmitočet musí byť konečné číslo väčšie ako 0.</source>
        <translation>The frequency must be a finite number greater than 0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Obvod O musí byť konečné číslo väčšie ako 0.</source>
        <translation>The circumference O must be a finite number greater than 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uhol stúpania Alfa musí ležať medzi 0 a 90 stupňami.</source>
        <translation>The pitch angle Alfa must lie between 0 and 90 degrees.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Počet závitov musí byť väčší ako 0.</source>
        <translation>The number of turns must be greater than 0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priemer vodiča musí byť konečné číslo väčšie ako 0.</source>
        <translation>The wire diameter must be a finite number greater than 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Výška napájania musí byť väčšia ako 0 a najviac 0,5 λ.</source>
        <translation>The feed height must be greater than 0 and at most 0.5 λ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Strana reflektora musí byť konečné číslo väčšie ako 0.</source>
        <translation>The reflector side must be a finite number greater than 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Výška steny misky musí byť konečné číslo väčšie ako 0.</source>
        <translation>The cup wall height must be a finite number greater than 0.</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+35"/>
        <source>Rozmery návrhu sú mimo rozsahu modelu NEC-2.</source>
        <translation>The design&apos;s dimensions are outside the range of the NEC-2 model.</translation>
    </message>
    <message>
        <location filename="../model/RedrawInput.cpp" line="-16"/>
        <source>V políčku: &quot;Mimimálna hodnota F(theta)&quot; sa nachádza neplatný znak. F(theta) zmeníte v nastaveniach.</source>
        <translation>The field &quot;Minimum value F(theta)&quot; holds an invalid character. You can change F(theta) in the settings.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>V políčku: &quot;Najmenší krok uhla&quot; sa nachádza neplatný znak.</source>
        <translation>The field &quot;Smallest angle step&quot; holds an invalid character.</translation>
    </message>
    <message>
        <location filename="../model/SweepInput.cpp" line="-6"/>
        <source>V políčku: &quot;Počiatočná hodnota obvodu špirály&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;Start value of the circumference&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Počiatočná hodnota obvodu špirály musí byť kladné reálne číslo väčšie ako 0.</source>
        <translation>The start value of the circumference must be a positive real number greater than 0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V políčku: &quot;Uhol stúpania špirály&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;Pitch angle&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hodnota uhla stúpania závitu musí byť kladné reálne číslo väčšie ako 0.</source>
        <translation>The pitch angle must be a positive real number greater than 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hodnota počtu závitov musí byť kladné reálne číslo väčšie ako 0.</source>
        <translation>The number of turns must be a positive real number greater than 0.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>V políčku: &quot;Oneskorenie&quot; sa nenachádza žiadne číslo. Zadajte prosím kladné celé číslo.</source>
        <translation>The field &quot;Delay&quot; holds no number. Please enter a positive whole number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oneskorenie musí byť kladné celé číslo väčšie ako 0.</source>
        <translation>The delay must be a positive whole number greater than 0.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>V políčku: &quot;Fmin&quot; sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak &quot;-&quot;.</source>
        <translation>The field &quot;Fmin&quot; holds no number or more than one &quot;-&quot; sign.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimálna hodnota F(theta) musí byť v rozsahu (-1000 až -3)dB.</source>
        <translation>The minimum value F(theta) must be in the range (-1000 to -3)dB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>V políčku: &quot;Počet krokov&quot; sa nenachádza žiadne číslo. Zadajte prosím kladné celé číslo.</source>
        <translation>The field &quot;Steps&quot; holds no number. Please enter a positive whole number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Počet krokov musí byť kladné celé číslo väčšie ako 0.</source>
        <translation>The number of steps must be a positive whole number greater than 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>V políčku: &quot;Presnosť uhla&quot; sa nenachádza žiadne číslo. Zadajte prosím kladné celé číslo.</source>
        <translation>The field &quot;Angle precision&quot; holds no number. Please enter a positive whole number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presnosť uhla musí byť kladné celé číslo. Minimálna hodnota je 36.</source>
        <translation>The angle precision must be a positive whole number. The smallest value is 36.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prosím zvoľte parameter antény, ktorý sa pri simulácií bude meniť v rozsahu zadaných hodnôt.</source>
        <translation>Please choose the antenna parameter the simulation varies over the range entered.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>V políčku: &quot;Konečná hodnota obvodu špirály&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;End value of the circumference&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Konečná hodnota obvodu špirály musí byť kladné reálne číslo väčšie ako 0.</source>
        <translation>The end value of the circumference must be a positive real number greater than 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Konečná hodnota obvodu špirály musí byť väčšia ako počiatočná hodnota obvodu špirály.</source>
        <translation>The end value of the circumference must be greater than its start value.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>V políčku: &quot;Počiatočná hodnota uhola stúpania závitu&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;Start value of the pitch angle&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Počiatočná hodnota uhola stúpania závitu závitu musí byť kladné reálne číslo väčšie ako 0.</source>
        <translation>The start value of the pitch angle must be a positive real number greater than 0.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>V políčku: &quot;Konečná hodnota uhla stúpania zaávitu&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;End value of the pitch angle&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Konečná hodnota uhla stúpania závitu musí byť kladné reálne číslo cäčšie ako 0.</source>
        <translation>The end value of the pitch angle must be a positive real number greater than 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Konečná hodnota uhla stúpania závitu musí byť väčšia ako počiatočná hodnota uhla stúpania závitu.</source>
        <translation>The end value of the pitch angle must be greater than its start value.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Konečná hodnota uhla stúpania závitumusí byť menšia ako 90°</source>
        <translation>The end value of the pitch angle must be less than 90°</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>V políčku: &quot;Počiatočná hodnota počtu závitov&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;Start value of the number of turns&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Počiatočná hodnota počtu závitov musí byť kladné reálne číslo väčšie ako 0.</source>
        <translation>The start value of the number of turns must be a positive real number greater than 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>V políčku: &quot;Konečná hodnota početu závitov&quot; sa nenachádza žiadne číslo.</source>
        <translation>The field &quot;End value of the number of turns&quot; holds no number.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Konečná hodnota počtu závitov musí byť kladné reálne číslo väčšie ako 0.</source>
        <translation>The end value of the number of turns must be a positive real number greater than 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Konečná hodnota počtu závitov musí byť väčšia ako počiatočná hodnota počtu závitov.</source>
        <translation>The end value of the number of turns must be greater than its start value.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Simulácia môže mať najviac 2147483648 krokov. Zadajte prosím menšiu konečnú hodnotu.</source>
        <translation>A simulation can have at most 2147483648 steps. Please enter a smaller end value.</translation>
    </message>
    <message>
        <location filename="../model/DesignWarnings.cpp" line="+87"/>
        <source>Obvod O = %1 λ leží mimo %2 až %3 λ, kde špirála spoľahlivo vyžaruje v osovom režime (Kraus): vzorce programu tu neplatia.</source>
        <translation>Circumference O = %1 λ lies outside %2 to %3 λ, where the helix reliably radiates in the axial mode (Kraus): the program&apos;s formulas are not valid here.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uhol stúpania %1° leží mimo %2° až %3°, pre ktoré Kraus odvodil vzorce osového režimu.</source>
        <translation>Pitch angle %1° lies outside %2° to %3°, for which Kraus derived the axial-mode formulas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Počet závitov n = %1 je menší ako 3: osový režim sa nevytvorí a vzorce programu neplatia (Kraus).</source>
        <translation>Number of turns n = %1 is less than 3: no axial mode forms and the program&apos;s formulas are not valid (Kraus).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Klasický zisk 15·n·Cλ²·Sλ (Kraus) platí pre obvod 3/4 až 4/3 λ; O = %1 λ leží mimo.</source>
        <translation>The classic gain 15·n·Cλ²·Sλ (Kraus) holds for a circumference of 3/4 to 4/3 λ; O = %1 λ lies outside.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Klasický zisk 15·n·Cλ²·Sλ (Kraus) platí pre uhol stúpania %2° až %3°; %1° leží mimo.</source>
        <translation>The classic gain 15·n·Cλ²·Sλ (Kraus) holds for pitch angles of %2° to %3°; %1° lies outside.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Klasický zisk 15·n·Cλ²·Sλ (Kraus) platí pre počet závitov n väčší ako 3; návrh má n = %1.</source>
        <translation>The classic gain 15·n·Cλ²·Sλ (Kraus) holds for more than 3 turns; the design has n = %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980) je odvodený z meraní špirál s obvodom %2 až %3 λ; O = %1 λ leží mimo.</source>
        <translation>King and Wong&apos;s gain (IEEE Trans. AP-28, 1980) is fitted to measured helices with circumferences of %2 to %3 λ; O = %1 λ lies outside.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980) je odvodený z meraní špirál s uhlom stúpania %2° až %3°; %1° leží mimo.</source>
        <translation>King and Wong&apos;s gain (IEEE Trans. AP-28, 1980) is fitted to measured helices with pitch angles of %2° to %3°; %1° lies outside.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980) je odvodený z meraní špirál dlhých %2 až %3 λ (asi 5 až 35 závitov); táto má %1 λ.</source>
        <translation>King and Wong&apos;s gain (IEEE Trans. AP-28, 1980) is fitted to measured helices %2 to %3 λ long (about 5 to 35 turns); this one is %1 λ.</translation>
    </message>
    <message>
        <location filename="../model/NecModelCheck.cpp" line="+53"/>
        <source>Najkratší segment má iba %1 polomeru svojho vodiča, menej ako %2: vodič je na model NEC-2 príliš hrubý a zisk aj impedancia sú menej spoľahlivé.</source>
        <translation>The shortest segment is only %1 wire radii long, less than %2: the wire is too thick for the NEC-2 model and both gain and impedance are less reliable.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Najdlhší segment meria %1 λ, viac ako %2 λ: model je rozdelený príliš nahrubo a jeho výsledky sú menej spoľahlivé.</source>
        <translation>The longest segment is %1 λ, more than %2 λ: the model is divided too coarsely and its results are less reliable.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Priemerný zisk cez celú guľu je %1 namiesto 1 (dobrý model %2 až %3): nec2c udáva zisky o %4 dB vyššie; opravené zisky to odčítajú, impedancia však nie je spoľahlivá.</source>
        <translation>The average gain over the whole sphere is %1 instead of 1 (a sound model %2 to %3): nec2c gives gains %4 dB too high; the corrected gains take this off, but the impedance is not reliable.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Priemerný zisk cez celú guľu je %1 namiesto 1 (dobrý model %2 až %3): nec2c udáva zisky o %4 dB nižšie; opravené zisky to odčítajú, impedancia však nie je spoľahlivá.</source>
        <translation>The average gain over the whole sphere is %1 instead of 1 (a sound model %2 to %3): nec2c gives gains %4 dB too low; the corrected gains make up for this, but the impedance is not reliable.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vodič s priemerom %1 mm nie je tenší ako rozostup závitov %2 mm: závity by sa dotýkali a NEC-2 ich nevie modelovať.</source>
        <translation>A wire of %1 mm diameter is not thinner than the turn spacing of %2 mm: the turns would touch and NEC-2 cannot model them.</translation>
    </message>
    <message>
        <location filename="../model/NecOutput.cpp" line="+191"/>
        <source>Výstup nec2c neobsahuje žiadny kmitočet.</source>
        <translation>The nec2c output holds no frequency.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Výstupu nec2c chýbajú vstupné parametre antény pri %1 MHz.</source>
        <translation>The nec2c output lacks the antenna input parameters at %1 MHz.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Výstup nec2c neobsahuje vyžarovací diagram.</source>
        <translation>The nec2c output holds no radiation pattern.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>nec2c nezapísal žiadny výstup.</source>
        <translation>nec2c wrote no output.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nec2c nezapísal žiadny výstup: &quot;%1&quot;</source>
        <translation>nec2c wrote no output: &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nec2c skončil pred koncom výstupu.</source>
        <translation>nec2c ended before the end of its output.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nec2c skončil: &quot;%1&quot;</source>
        <translation>nec2c ended: &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../model/NecOutputCheck.cpp" line="+123"/>
        <source>Výstup nec2c má %1 kmitočtov, výpočet žiadal %2.</source>
        <translation>The nec2c output has %1 frequencies, the run asked for %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Výstup nec2c je pre %1 MHz, výpočet žiadal %2 MHz.</source>
        <translation>The nec2c output is for %1 MHz, the run asked for %2 MHz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Výstupu nec2c chýba vstupná impedancia pri %1 MHz.</source>
        <translation>The nec2c output lacks the input impedance at %1 MHz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vstupná impedancia z nec2c pri %1 MHz nie je konečné číslo.</source>
        <translation>The input impedance from nec2c at %1 MHz is not a finite number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vstupný odpor z nec2c pri %1 MHz je záporný (%2 Ω).</source>
        <translation>The input resistance from nec2c at %1 MHz is negative (%2 Ω).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vstupná impedancia z nec2c pri %1 MHz je nulová.</source>
        <translation>The input impedance from nec2c at %1 MHz is zero.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vyžarovací diagram z nec2c pri %1 MHz má %2 riadkov, výpočet žiadal %3.</source>
        <translation>The radiation pattern from nec2c at %1 MHz has %2 rows, the run asked for %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vyžarovací diagram z nec2c pri %1 MHz obsahuje neplatné číslo.</source>
        <translation>The radiation pattern from nec2c at %1 MHz holds an invalid number.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zisk z nec2c pri %1 MHz je nemožný (%2 dBi).</source>
        <translation>The gain from nec2c at %1 MHz is impossible (%2 dBi).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Výstupu nec2c chýba platný priemerný zisk pri %1 MHz.</source>
        <translation>The nec2c output lacks a valid average gain at %1 MHz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priemerný zisk z nec2c pri %1 MHz nie je kladné konečné číslo.</source>
        <translation>The average gain from nec2c at %1 MHz is not a positive finite number.</translation>
    </message>
    <message>
        <location filename="../model/Optimize.cpp" line="+2"/>
        <source>Rozsah závitov musí začínať aspoň 1 a nesmie klesať.</source>
        <translation>The range of turns must start at 1 or more and must not fall.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rozsah závitov môže mať najviac 201 hodnôt.</source>
        <translation>The range of turns may hold at most 201 values.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rozsah obvodu musí byť kladný a nesmie klesať.</source>
        <translation>The circumference range must be positive and must not fall.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rozsah uhla stúpania musí ležať medzi 0° a 90° a nesmie klesať.</source>
        <translation>The pitch angle range must lie between 0° and 90° and must not fall.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Najväčšia osová dĺžka musí byť 0 (bez obmedzenia) alebo kladné číslo.</source>
        <translation>The greatest axial length must be 0 (no limit) or a positive number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cieľový zisk musí byť konečné číslo.</source>
        <translation>The target gain must be a finite number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Najväčšie PSV musí byť 0 (bez podmienky) alebo aspoň 1.</source>
        <translation>The greatest VSWR must be 0 (no condition) or at least 1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impedancia Z0 musí byť konečné číslo väčšie ako 0.</source>
        <translation>The impedance Z0 must be a finite number greater than 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tabuľka a počet výpočtov musia mať aspoň 1.</source>
        <translation>The table and the number of runs must be at least 1.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Pod najväčšou osovou dĺžkou sa nezmestí žiadny počet závitov z rozsahu.</source>
        <translation>No number of turns in the range fits under the greatest axial length.</translation>
    </message>
    <message>
        <location filename="../model/OptimizeNec.cpp" line="+24"/>
        <source>nec2c nevypísal žiadny kmitočet.</source>
        <translation>nec2c printed no frequency.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>nec2c nevypísal priemerný zisk.</source>
        <translation>nec2c printed no average gain.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nec2c nevypísal pole v osi.</source>
        <translation>nec2c printed no field on the axis.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>nec2c nebežal.</source>
        <translation>nec2c did not run.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <location filename="../platform/widgets/ChartPicture.cpp" line="+134"/>
        <source>Uložiť obrázok</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Obrázok sa nepodarilo uložiť.</source>
        <translation>The picture could not be saved.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Uložiť obrázok…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kopírovať obrázok</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <location filename="../platform/desktop/QtServices.cpp" line="+21"/>
        <source>Informácia</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upozornenie</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../platform/widgets/Controls.cpp" line="+134"/>
        <source>&amp;Zavrieť</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../platform/desktop/PrintFile.cpp" line="+49"/>
        <source>súbor PDF sa nezapísal celý (plný disk?)</source>
        <translation>the PDF file was not written completely (disk full?)</translation>
    </message>
    <message>
        <location filename="../platform/desktop/SafeSave.cpp" line="+67"/>
        <location line="+146"/>
        <source>obsah sa nepodarilo pripraviť</source>
        <translation>the content could not be prepared</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Dôvod: %1.</source>
        <translation>Reason: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pôvodný súbor ostal nezmenený.</source>
        <translation>The original file is unchanged.</translation>
    </message>
    <message>
        <location line="+56"/>
        <location line="+59"/>
        <location line="+18"/>
        <source>%1 nie je obyčajný súbor</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>z rúry %1 nikto nečíta</source>
        <translation>nothing reads from the pipe %1</translation>
    </message>
</context>
<context>
    <name>platform::MemoList</name>
    <message>
        <location filename="../platform/widgets/MemoList.cpp" line="+338"/>
        <source>&amp;Kopírovať</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vybrať všetko</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>platform::NecPool</name>
    <message>
        <location filename="../platform/nec/NecPool.cpp" line="+120"/>
        <source>časť %1 z %2: %3</source>
        <translation>part %1 of %2: %3</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Výpočet nec2c bol zastavený.</source>
        <translation>The nec2c computation was stopped.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Výpočet nec2c už beží.</source>
        <translation>A nec2c computation is already running.</translation>
    </message>
</context>
<context>
    <name>platform::NecRunner</name>
    <message>
        <location filename="../platform/nec/NecRunner.cpp" line="+87"/>
        <source>Výsledok nec2c nie je platný: </source>
        <translation>The nec2c result is not valid: </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>nec2c neskončil do %1 s; výpočet bol zastavený.</source>
        <translation>nec2c did not finish within %1 s; the computation was stopped.</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>nec2c nie je nainštalovaný.</source>
        <translation>nec2c is not installed.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Model NEC-2 sa nepodarilo zapísať do dočasného priečinka.</source>
        <translation>The NEC-2 model could not be written to a temporary folder.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>nec2c zapísal viac výstupu, než model môže dať (%1 MB); výpočet bol zastavený.</source>
        <translation>nec2c wrote more output than the model can give (%1 MB); the computation was stopped.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>nec2c zapísal viac ako %1 kB chybových hlásení; výpočet bol zastavený.</source>
        <translation>nec2c wrote more than %1 kB of error messages; the computation was stopped.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Výpočet nec2c bol zastavený.</source>
        <translation>The nec2c computation was stopped.</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>nec2c sa nepodarilo spustiť (%1): %2</source>
        <translation>nec2c could not be started (%1): %2</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>nec2c bol ukončený signálom %1.</source>
        <translation>nec2c was terminated by signal %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>nec2c skončil s kódom %1</source>
        <translation>nec2c ended with code %1</translation>
    </message>
</context>
</TS>
