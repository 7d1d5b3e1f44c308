<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sv_SE">
<context>
    <name>CalcIdentity</name>
    <message>
        <source>Skriv en beräkningsidentitet på ett till fyra tecken.</source>
        <translation>Enter a calculation identity of one to four characters.</translation>
    </message>
    <message>
        <source>Beräkningsidentiteten får vara högst fyra tecken lång.</source>
        <translation>The calculation identity may be at most four characters long.</translation>
    </message>
    <message>
        <source>Beräkningsidentiteten får bara innehålla bokstäverna A–Z och a–z, siffror och vanliga tecken, inte å, ä, ö, / eller \ och inga styrtecken. Den används som början på resultatfilernas namn.</source>
        <translation>The calculation identity may contain only the letters A–Z and a–z, digits and ordinary characters, not å, ä, ö, / or \ and no control characters. It is used as the start of the result files&apos; names.</translation>
    </message>
    <message>
        <source>Beräkningsidentiteten </source>
        <translation>The calculation identity </translation>
    </message>
    <message>
        <source> finns redan.</source>
        <translation> already exists.</translation>
    </message>
    <message>
        <source>   Välj en annan beräkningidentitet.</source>
        <translation>   Choose another calculation identity.</translation>
    </message>
</context>
<context>
    <name>CalculationRun</name>
    <message>
        <source>Välj &quot;Rätta indata&quot; för att ändra indata för samma fall, eller &quot;Ytterligare beräkning&quot; för att börja om med indata och en ny beräkningsidentitet.</source>
        <translation>Choose &quot;Correct inputs&quot; to change the inputs for the same case, or &quot;Further calculation&quot; to start again with the inputs and a new calculation identity.</translation>
    </message>
    <message>
        <source>(ytterligare %1 rader visas inte)</source>
        <translation>(%1 more lines not shown)</translation>
    </message>
    <message>
        <source>Beräkningen tar lång tid</source>
        <translation>The calculation is taking a long time</translation>
    </message>
    <message>
        <source>Beräkningsprogrammet har räknat i mer än %1 sekunder utan att bli klart.
Vill du avbryta beräkningen?

Svarar du Nej fortsätter beräkningen och frågan kommer igen om %1 sekunder.</source>
        <translation>The calculation program has been running for more than %1 seconds without finishing.
Do you want to stop the calculation?

If you answer No, the calculation continues and the question comes again in %1 seconds.</translation>
    </message>
    <message>
        <source>Beräkningen kunde inte startas</source>
        <translation>The calculation could not be started</translation>
    </message>
    <message>
        <source>

Beräkningsprogrammets meddelande:
</source>
        <translation>

Message from the calculation program:
</translation>
    </message>
    <message>
        <source>Beräkningen avbröts</source>
        <translation>The calculation was stopped</translation>
    </message>
    <message>
        <source>Beräkningen misslyckades</source>
        <translation>The calculation failed</translation>
    </message>
    <message>
        <source>Resultatet kunde inte läsas</source>
        <translation>The result could not be read</translation>
    </message>
</context>
<context>
    <name>ChartBlocks</name>
    <message>
        <source>Utetemperatur (°C)</source>
        <translation>Outdoor temperature (°C)</translation>
    </message>
    <message>
        <source>%1: %2 % vid %3 °C</source>
        <translation>%1: %2 % at %3 °C</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>VARMKALK – diagram för beräkningen %1</source>
        <translation>VARMKALK – charts for calculation %1</translation>
    </message>
    <message>
        <source>Utskriven %1</source>
        <translation>Printed %1</translation>
    </message>
    <message>
        <source>Värdena kommer från beräkningen, räknade på nytt med samma program som beräkningsprogrammet.</source>
        <translation>The values come from the calculation, recomputed with the same program as the calculation program.</translation>
    </message>
    <message>
        <source>Värdena kommer från de sparade resultatfilerna.</source>
        <translation>The values come from the saved result files.</translation>
    </message>
    <message>
        <source>Sammanfattning och indata</source>
        <translation>Summary and inputs</translation>
    </message>
    <message>
        <source>Sammanfattningen saknas.</source>
        <translation>The summary is missing.</translation>
    </message>
    <message>
        <source>Diagram för beräkningen %1</source>
        <translation>Charts for calculation %1</translation>
    </message>
    <message>
        <source>Filen %1 kunde inte sparas: %2</source>
        <translation>The file %1 could not be saved: %2</translation>
    </message>
</context>
<context>
    <name>ChartStyle</name>
    <message>
        <source>sv_SE</source>
        <comment>locale of the month names</comment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>Diagram</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Diagram – %1</source>
        <translation>Charts – %1</translation>
    </message>
    <message>
        <source>Diagrammet som PNG-bild…</source>
        <translation>Chart as PNG image…</translation>
    </message>
    <message>
        <source>Diagrammet som PDF…</source>
        <translation>Chart as PDF…</translation>
    </message>
    <message>
        <source>Alla diagram som PDF-rapport…</source>
        <translation>All charts as PDF report…</translation>
    </message>
    <message>
        <source>Dagsvärdena som CSV-fil…</source>
        <translation>Daily values as CSV file…</translation>
    </message>
    <message>
        <source>Spara diagrammet som PNG-bild</source>
        <translation>Save the chart as a PNG image</translation>
    </message>
    <message>
        <source>PNG-bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Spara diagrammet som PDF</source>
        <translation>Save the chart as PDF</translation>
    </message>
    <message>
        <source>PDF-dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Spara alla diagram som PDF-rapport</source>
        <translation>Save all charts as a PDF report</translation>
    </message>
    <message>
        <source>Spara dagsvärdena som CSV-fil</source>
        <translation>Save the daily values as a CSV file</translation>
    </message>
    <message>
        <source>CSV-fil (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
</context>
<context>
    <name>ChartYear</name>
    <message>
        <source>Diagrammen kan inte visas: %1</source>
        <translation>The charts cannot be shown: %1</translation>
    </message>
    <message>
        <source>minnet räckte inte till.</source>
        <translation>there was not enough memory.</translation>
    </message>
    <message>
        <source>%1 har %2 dagar men %3 har %4; filerna hör inte till samma beräkning.</source>
        <translation>%1 has %2 days but %3 has %4; the files do not belong to the same calculation.</translation>
    </message>
    <message>
        <source>Diagrammen bygger på de sparade resultatfilerna, med värdena avrundade som i filerna.</source>
        <translation>The charts are based on the saved result files, with the values rounded as in the files.</translation>
    </message>
    <message>
        <source>Sammanfattningen %1 saknar några av årets värden.</source>
        <translation>The summary %1 lacks some of the year&apos;s values.</translation>
    </message>
</context>
<context>
    <name>ClimateImportDialog</name>
    <message>
        <source>Importera klimatdata</source>
        <translation>Import climate data</translation>
    </message>
    <message>
        <source>Dygnsmedeltemperaturer för ett kalenderår blir en klimatfil i arbetsmappen: SMHI:s öppna data (&quot;Lufttemperatur, medelvärde 1 dygn&quot; eller timvärden), en EnergyPlus-fil (.epw) eller en tabell med datum och temperatur. Inget fylls i: saknas en dag sägs vilka.</source>
        <translation>Daily mean temperatures for one calendar year become a climate file in the working folder: SMHI open data (&quot;Lufttemperatur, medelvärde 1 dygn&quot;, the daily mean air temperature, or hourly values), an EnergyPlus file (.epw) or a table of dates and temperatures. Nothing is filled in: if days are missing, you are told which.</translation>
    </message>
    <message>
        <source>Välj…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>källans enda år</source>
        <translation>the source&apos;s only year</translation>
    </message>
    <message>
        <source>Godta värden som SMHI markerat som misstänkta (kvalitet Y)</source>
        <translation>Accept values that SMHI has marked as suspect (quality Y)</translation>
    </message>
    <message>
        <source>Källfil:</source>
        <translation>Source file:</translation>
    </message>
    <message>
        <source>År:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Spara som:</source>
        <translation>Save as:</translation>
    </message>
    <message>
        <source>Importera</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Använd</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Välj klimatdata</source>
        <translation>Choose climate data</translation>
    </message>
    <message>
        <source>Klimatdata (*.csv *.epw *.txt);;Alla filer (*)</source>
        <translation>Climate data (*.csv *.epw *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Året &quot;%1&quot; är inget årtal.</source>
        <translation>The year &quot;%1&quot; is not a year.</translation>
    </message>
    <message>
        <source>%1 skapades i arbetsmappen.

%2</source>
        <translation>%1 was created in the working folder.

%2</translation>
    </message>
</context>
<context>
    <name>ComparisonCharts</name>
    <message>
        <source>Årsverkningsgrad</source>
        <translation>Annual efficiency</translation>
    </message>
    <message>
        <source>Med pumpens värme</source>
        <translation>With pump heat</translation>
    </message>
    <message>
        <source>Utan pumpens värme</source>
        <translation>Without pump heat</translation>
    </message>
    <message>
        <source>Beräkning</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Procent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Dygnsverkningsgrad med pumpens värme (%)</source>
        <translation>Daily efficiency with pump heat (%)</translation>
    </message>
</context>
<context>
    <name>ComparisonExport</name>
    <message>
        <source>Storhet</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Enhet</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Jämförelse av beräkningarna %1</source>
        <translation>Comparison of calculations %1</translation>
    </message>
    <message>
        <source>VARMKALK – jämförelse av beräkningarna %1</source>
        <translation>VARMKALK – comparison of calculations %1</translation>
    </message>
    <message>
        <source>Utskriven %1. Värden som skiljer sig från %2 är markerade, med skillnaden inom parentes.</source>
        <translation>Printed %1. Values that differ from %2 are marked, with the difference in brackets.</translation>
    </message>
</context>
<context>
    <name>ComparisonTable</name>
    <message>
        <source>Indata</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Resultat</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>modulerande</source>
        <translation>modulating</translation>
    </message>
    <message>
        <source>enstegs</source>
        <translation>single-stage</translation>
    </message>
    <message>
        <source>klimatfilen %1</source>
        <translation>climate file %1</translation>
    </message>
    <message>
        <source>Brännare</source>
        <translation>Burner</translation>
    </message>
    <message>
        <source>okänt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>höga</source>
        <translation>high</translation>
    </message>
    <message>
        <source>låga</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Avgastemperatur vid %1 radiatortemperaturer</source>
        <translation>Flue gas temperature at %1 radiator temperatures</translation>
    </message>
    <message>
        <source>Framtemperatur, %1</source>
        <translation>Supply temperature, %1</translation>
    </message>
    <message>
        <source>Returtemperatur, %1</source>
        <translation>Return temperature, %1</translation>
    </message>
    <message>
        <source>Klimat</source>
        <translation>Climate</translation>
    </message>
    <message>
        <source>Kostnad och klimat</source>
        <translation>Cost and climate</translation>
    </message>
    <message>
        <source>Priser och utsläppsfaktorer</source>
        <translation>Prices and emission factors</translation>
    </message>
    <message>
        <source>Värmesystem</source>
        <translation>Heating system</translation>
    </message>
    <message>
        <source>saknas</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>Värmepump</source>
        <translation>Heat pump</translation>
    </message>
    <message>
        <source>ingen</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Återbetalningstid</source>
        <translation>Payback time</translation>
    </message>
    <message>
        <source>år</source>
        <translation>years</translation>
    </message>
    <message>
        <source>lönar sig inte</source>
        <translation>does not pay off</translation>
    </message>
    <message>
        <source>indatafil</source>
        <translation>inputs file</translation>
    </message>
    <message>
        <source>sammanfattning</source>
        <translation>summary</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Storhet</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Enhet</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Indata från</source>
        <translation>Inputs from</translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>Jämför beräkningar – %1</source>
        <translation>Compare calculations – %1</translation>
    </message>
    <message>
        <source>%1 saknas i diagrammet över verkningsgrad och utetemperatur. %2</source>
        <translation>%1 is missing from the chart of efficiency against outdoor temperature. %2</translation>
    </message>
    <message>
        <source>Värden som skiljer sig från %1 är markerade, med skillnaden inom parentes. Indata kommer från indatafilen, eller från sammanfattningen för en beräkning som sparades utan indatafil.</source>
        <translation>Values that differ from %1 are marked, with the difference in brackets. Inputs come from the inputs file, or from the summary for a calculation that was saved without an inputs file.</translation>
    </message>
    <message>
        <source>&amp;%1 Diagram – %2</source>
        <translation>&amp;%1 Charts – %2</translation>
    </message>
    <message>
        <source>Tabellen som CSV-fil…</source>
        <translation>Table as CSV file…</translation>
    </message>
    <message>
        <source>Jämförelsen som PDF…</source>
        <translation>Comparison as PDF…</translation>
    </message>
    <message>
        <source>Storhet</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Enhet</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Skiljer sig från %1</source>
        <translation>Differs from %1</translation>
    </message>
    <message>
        <source>Spara tabellen som CSV-fil</source>
        <translation>Save the table as a CSV file</translation>
    </message>
    <message>
        <source>CSV-fil (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Spara jämförelsen som PDF</source>
        <translation>Save the comparison as PDF</translation>
    </message>
    <message>
        <source>PDF-dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CostDialog</name>
    <message>
        <source>Kostnad och klimat</source>
        <translation>Cost and climate</translation>
    </message>
    <message>
        <source>Priser och utsläpp för hela året på gasräkningens villkor: gasen räknas i kWh på det övre värmevärdet, som gasräkningen räknar.</source>
        <translation>Prices and emissions for the whole year on the gas bill&apos;s terms: the gas is counted in kWh at the gross calorific value, as the gas bill counts it.</translation>
    </message>
    <message>
        <source>Standardvärde: %1</source>
        <translation>Default value: %1</translation>
    </message>
</context>
<context>
    <name>CostFigures</name>
    <message>
        <source>Hela året på gasräkningens villkor:</source>
        <translation>The whole year on the gas bill&apos;s terms:</translation>
    </message>
    <message>
        <source>Sammanfattningen: undre värmevärdet; gasräkningen: övre (×%1).</source>
        <translation>Summary: net calorific value; gas bill: gross (×%1).</translation>
    </message>
    <message>
        <source>sparade</source>
        <translation>saved</translation>
    </message>
    <message>
        <source>sessionens</source>
        <translation>from this session</translation>
    </message>
    <message>
        <source>okända, standardvärden</source>
        <translation>unknown, default values</translation>
    </message>
</context>
<context>
    <name>DailyCsv</name>
    <message>
        <source>med pumpens värme</source>
        <translation>with pump heat</translation>
    </message>
    <message>
        <source>utan pumpens värme</source>
        <translation>without pump heat</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Standardvärden</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>Hjälp</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EnergyFlowView</name>
    <message>
        <source>   %1 kr</source>
        <translation>   %1 SEK</translation>
    </message>
    <message>
        <source>%1: %2 (%3 % av bränslet) %4</source>
        <translation>%1: %2 (%3 % of the fuel) %4</translation>
    </message>
    <message>
        <source>Bränsle</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Bränsle: %1</source>
        <translation>Fuel: %1</translation>
    </message>
    <message>
        <source>– en vinst, som minskar bränslet</source>
        <translation>– a gain, which reduces the fuel</translation>
    </message>
    <message>
        <source>– dygnsbalansens tolerans och förlusterna på värme som pannan inte kunde leverera</source>
        <translation>– the tolerance of the daily balance and the losses on heat that the boiler could not deliver</translation>
    </message>
    <message>
        <source>Avgaser (kondensationsvinst)</source>
        <translation>Flue gases (condensation gain)</translation>
    </message>
    <message>
        <source>– uppvärmning och varmvatten</source>
        <translation>– space heating and hot water</translation>
    </message>
    <message>
        <source>Varje del i kWh och i procent av årets bränsle (bruttoenergin med pumpens värme tillgodoräknad).
Beredarförlusten gäller eldningsdagarna. Pilotlågans del är dess bränsle enligt dygnsverkningsgraden minus de 70 % av dess värme som täcker stilleståndsförlusten.</source>
        <translation>Each part in kWh and in per cent of the year&apos;s fuel (the gross energy with the pump&apos;s heat credited).
The heater loss applies to the heating days. The pilot flame&apos;s part is its fuel at the daily efficiency minus the 70 % of its heat that covers the standby loss.</translation>
    </message>
    <message>
        <source>
Kronorna är vad gasräkningen tar för delens bränsle under eldningssäsongen, %1 kr per kWh bränsle (undre värmevärde); utan fast avgift, pumpens el och dygnen utan värmebehov.</source>
        <translation>
SEK: the gas bill&apos;s charge for each part&apos;s fuel in the heating season, %1 SEK per kWh of fuel (net calorific value), without fixed charge, pump electricity and days with no heat demand.</translation>
    </message>
</context>
<context>
    <name>EngineRun</name>
    <message>
        <source>Beräkningsprogrammet %1 finns men kan inte köras: det är ingen körbar fil. Beräkningen kan inte göras.</source>
        <translation>The calculation program %1 exists but cannot be run: it is not an executable file. The calculation cannot be made.</translation>
    </message>
    <message>
        <source>Beräkningsprogrammet %1 finns varken i programmets mapp %2 eller i sökvägen (PATH). Beräkningen kan inte göras.</source>
        <translation>The calculation program %1 is neither in the program&apos;s folder %2 nor in the search path (PATH). The calculation cannot be made.</translation>
    </message>
    <message>
        <source>Beräkningen avbröts.</source>
        <translation>The calculation was stopped.</translation>
    </message>
    <message>
        <source>Beräkningsprogrammet avbröts oväntat. Beräkningen är inte klar.</source>
        <translation>The calculation program stopped unexpectedly. The calculation is not finished.</translation>
    </message>
    <message>
        <source>Beräkningen misslyckades: beräkningsprogrammet avslutades med felkod %1.</source>
        <translation>The calculation failed: the calculation program ended with error code %1.</translation>
    </message>
    <message>
        <source>Beräkningsprogrammet %1 kunde inte startas i mappen %2: %3</source>
        <translation>The calculation program %1 could not be started in the folder %2: %3</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>&amp;Exportera…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>&amp;Stäng</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>FieldFit</name>
    <message>
        <source>&quot;%1&quot;: %2 (fältet rymmer %3 tecken)</source>
        <translation>&quot;%1&quot;: %2 (the field holds %3 characters)</translation>
    </message>
    <message>
        <source>Dessa sparade värden får inte plats i sina fält och skulle ha kortats av. Fälten har lämnats tomma och är markerade med gult; skriv ett värde som får plats:
   </source>
        <translation>These saved values do not fit in their fields and would have been cut short. The fields have been left empty and are marked in yellow; enter a value that fits:
   </translation>
    </message>
</context>
<context>
    <name>FolderClaim</name>
    <message>
        <source>Välj en annan mapp…</source>
        <translation>Choose another folder…</translation>
    </message>
    <message>
        <source>Avsluta</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Arbetsmappen används</source>
        <translation>Working folder in use</translation>
    </message>
    <message>
        <source>Välj en annan arbetsmapp</source>
        <translation>Choose another working folder</translation>
    </message>
    <message>
        <source>Arbetsmappen kan inte användas</source>
        <translation>The working folder cannot be used</translation>
    </message>
</context>
<context>
    <name>FolderInUse</name>
    <message>
        <source>en process som inte kunde läsas ur låsfilen</source>
        <translation>a process that could not be read from the lock file</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source> på datorn %1</source>
        <translation> on the computer %1</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Arbetsmappen %1 används redan av ett annat VARMKALK: %2.

Två VARMKALK i samma mapp skriver över varandras styrfil.dat och resultat. Välj en annan arbetsmapp, eller avsluta och fortsätt i det VARMKALK som redan är igång.</source>
        <translation>The working folder %1 is already in use by another copy of VARMKALK: %2.

Two copies of VARMKALK in the same folder overwrite each other&apos;s styrfil.dat and results. Choose another working folder, or quit and continue in the copy of VARMKALK that is already running.</translation>
    </message>
    <message>
        <source>Arbetsmappen %1 kan inte låsas: låsfilen %2 kan inte skapas. VARMKALK behöver en mapp där indata- och resultatfilerna kan sparas.</source>
        <translation>The working folder %1 cannot be locked: the lock file %2 cannot be created. VARMKALK needs a folder where the inputs and result files can be saved.</translation>
    </message>
    <message>
        <source>

Låset är filen %1 i mappen; det släpps när det VARMKALK avslutas.</source>
        <translation>

The lock is the file %1 in the folder; it is released when that copy of VARMKALK quits.</translation>
    </message>
    <message>
        <source>Arbetsmappen %1 är låst av filen %2, som %3 lade där. Den här datorn kan inte se om det programmet fortfarande arbetar i mappen.

Arbetar det kvar, avsluta det först eller välj en annan arbetsmapp. Är det avslutat, eller har mappen kopierats från den datorn, ta bort filen %2 ur mappen och starta VARMKALK igen.</source>
        <translation>The working folder %1 is locked by the file %2, which %3 put there. This computer cannot tell whether that program is still working in the folder.

If it is still working, quit it first or choose another working folder. If it has quit, or if the folder has been copied from that computer, delete the file %2 from the folder and start VARMKALK again.</translation>
    </message>
    <message>
        <source>en mapp som inte är tom</source>
        <translation>a folder that is not empty</translation>
    </message>
    <message>
        <source>något annat än en låsfil</source>
        <translation>something other than a lock file</translation>
    </message>
    <message>
        <source>Arbetsmappen %1 kan inte låsas: där VARMKALK lägger sitt lås, filen %2, finns %3. Det är inget lås från VARMKALK, men det tas inte bort.

Byt namn på det eller flytta det och starta VARMKALK igen, eller välj en annan arbetsmapp.</source>
        <translation>The working folder %1 cannot be locked: where VARMKALK puts its lock, the file %2, there is %3. It is not a lock from VARMKALK, but it is left in place.

Rename it or move it and start VARMKALK again, or choose another working folder.</translation>
    </message>
    <message>
        <source>Arbetsmappen %1 är låst av filen %2, men inget VARMKALK håller den. Filen ägs av användaren %3 och kan inte tas bort: %4.

Be %3 eller en administratör ta bort filen %2 ur mappen, eller välj en annan arbetsmapp.</source>
        <translation>The working folder %1 is locked by the file %2, but no copy of VARMKALK holds it. The file is owned by the user %3 and cannot be deleted: %4.

Ask %3 or an administrator to delete the file %2 from the folder, or choose another working folder.</translation>
    </message>
</context>
<context>
    <name>FolderYear</name>
    <message>
        <source>minnet räckte inte till.</source>
        <translation>there was not enough memory.</translation>
    </message>
</context>
<context>
    <name>FormCase</name>
    <message>
        <source>Värdet i fältet %1 ger ett tal som är för stort för beräkningen.</source>
        <translation>The value in the field %1 gives a number that is too large for the calculation.</translation>
    </message>
    <message>
        <source>Värdet i fältet %1 måste vara större än 0 %2.</source>
        <translation>The value in the field %1 must be greater than 0 %2.</translation>
    </message>
    <message>
        <source>för att konstanten ska kunna beräknas</source>
        <translation>for the constant to be calculated</translation>
    </message>
    <message>
        <source>Konvektionskonstanten, beräknad ur fälten %1 och %2, blir för stor för beräkningen.</source>
        <translation>The convection constant, calculated from the fields %1 and %2, is too large for the calculation.</translation>
    </message>
    <message>
        <source>för att konstanterna ska kunna beräknas</source>
        <translation>for the constants to be calculated</translation>
    </message>
    <message>
        <source>Temperaturskillnaderna i Fall 1 och Fall 2 är lika. Ange två olika temperaturskillnader.</source>
        <translation>The temperature differences in Case 1 and Case 2 are equal. Enter two different temperature differences.</translation>
    </message>
    <message>
        <source>Effekterna i Fall 1 och Fall 2 är lika. Ange två olika effekter.</source>
        <translation>The powers in Case 1 and Case 2 are equal. Enter two different powers.</translation>
    </message>
    <message>
        <source>Stilleståndsförlustens konstanter, beräknade ur temperaturskillnaderna och effekterna i Fall 1 och Fall 2, blir för stora eller för små för beräkningen. Kontrollera de fyra värdena.</source>
        <translation>The standby loss constants, calculated from the temperature differences and powers in Case 1 and Case 2, are too large or too small for the calculation. Check the four values.</translation>
    </message>
    <message>
        <source>Alla komponenter är inte valda.</source>
        <translation>Not all components are selected.</translation>
    </message>
    <message>
        <source>Klimatfilens namn %1 går inte att använda: det ska sluta på .dat, vara högst %2 tecken långt och gälla en fil i arbetsmappen.</source>
        <translation>The climate file name %1 cannot be used: it must end in .dat, be at most %2 characters long and refer to a file in the working folder.</translation>
    </message>
    <message>
        <source>Framledningstemperaturen i fältet %1 är %2 °C; den ska ligga mellan %3 och %4 °C, från golvvärmens till de varmaste radiatorernas.</source>
        <translation>The supply temperature in the field %1 is %2 °C; it must lie between %3 and %4 °C, from that of underfloor heating to that of the hottest radiators.</translation>
    </message>
    <message>
        <source>Returtemperaturen i fältet %1 är %2 °C; den ska vara lägre än framledningstemperaturen, %3 °C.</source>
        <translation>The return temperature in the field %1 is %2 °C; it must be lower than the supply temperature, %3 °C.</translation>
    </message>
    <message>
        <source>Returtemperaturen i fältet %1 är %2 °C; den ska vara högre än inomhustemperaturen, %3 °C, för att radiatorerna ska värma rummet.</source>
        <translation>The return temperature in the field %1 is %2 °C; it must be higher than the indoor temperature, %3 °C, for the radiators to heat the room.</translation>
    </message>
    <message>
        <source>Styrfilen %1 kunde inte skrivas: %2</source>
        <translation>The control file %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>FormFaults</name>
    <message>
        <source>Tomma fält: %1.</source>
        <translation>Empty fields: %1.</translation>
    </message>
</context>
<context>
    <name>FormFields</name>
    <message>
        <source>Brännareffekt (kW)</source>
        <translation>Output (kW)</translation>
    </message>
    <message>
        <source>Luftöverskott (%)</source>
        <translation>Excess air (%)</translation>
    </message>
    <message>
        <source>Maxeffekt (kW)</source>
        <translation>Max output (kW)</translation>
    </message>
    <message>
        <source>Mineffekt (kW)</source>
        <translation>Min output (kW)</translation>
    </message>
    <message>
        <source>Pilotflamma (W)</source>
        <translation>Pilot flame (W)</translation>
    </message>
    <message>
        <source>Årligt varmvattenbehov (kWh)</source>
        <translation>Hot water demand (kWh/year)</translation>
    </message>
    <message>
        <source>Beredarens värmeförlust (kWh/dag)</source>
        <translation>Heater heat loss (kWh/day)</translation>
    </message>
    <message>
        <source>Konstant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Konvektionsförlust</source>
        <translation>Convection loss</translation>
    </message>
    <message>
        <source>Effekt (W)</source>
        <translation>Power (W)</translation>
    </message>
    <message>
        <source>Temp.skillnad panna-rum (°C)</source>
        <translation>Temp. diff. boiler-room (°C)</translation>
    </message>
    <message>
        <source>Stilleståndsförlust</source>
        <translation>Standby loss</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Temp- skillnad (°C), Fall 1 (låg temp)</source>
        <translation>Temp. diff. (°C), Case 1 (low temp.)</translation>
    </message>
    <message>
        <source>Effekt (W), Fall 1 (låg temp)</source>
        <translation>Power (W), Case 1 (low temp.)</translation>
    </message>
    <message>
        <source>Temp- skillnad (°C), Fall 2 (hög temp)</source>
        <translation>Temp. diff. (°C), Case 2 (high temp.)</translation>
    </message>
    <message>
        <source>Effekt (W), Fall 2 (hög temp)</source>
        <translation>Power (W), Case 2 (high temp.)</translation>
    </message>
    <message>
        <source>Temp (°C), Hög</source>
        <translation>Temp. (°C), High</translation>
    </message>
    <message>
        <source>Fram (°C), Hög</source>
        <translation>Supply (°C), High</translation>
    </message>
    <message>
        <source>Retur (°C), Hög</source>
        <translation>Return (°C), High</translation>
    </message>
    <message>
        <source>Temp (°C), Låg</source>
        <translation>Temp. (°C), Low</translation>
    </message>
    <message>
        <source>Fram (°C), Låg</source>
        <translation>Supply (°C), Low</translation>
    </message>
    <message>
        <source>Retur (°C), Låg</source>
        <translation>Return (°C), Low</translation>
    </message>
    <message>
        <source>Husets maximala uppvärmningsbehov (kW)</source>
        <translation>Design heating demand of the house (kW)</translation>
    </message>
    <message>
        <source>Inomhustemperatur (°C)</source>
        <translation>Indoor temperature (°C)</translation>
    </message>
    <message>
        <source>Cirkulationspumpens eleffekt (W)</source>
        <translation>Circulation pump electric power (W)</translation>
    </message>
    <message>
        <source>Dimensionerande utetemperatur (°C), Egen klimatfil</source>
        <translation>Design outdoor temperature (°C), Own climate file</translation>
    </message>
    <message>
        <source>Fram (°C)</source>
        <translation>Supply (°C)</translation>
    </message>
    <message>
        <source>Egna temperaturer</source>
        <translation>Own temperatures</translation>
    </message>
    <message>
        <source>Retur (°C)</source>
        <translation>Return (°C)</translation>
    </message>
</context>
<context>
    <name>FormNumber</name>
    <message>
        <source>Fältet %1 är tomt. Skriv ett tal.</source>
        <translation>The field %1 is empty. Enter a number.</translation>
    </message>
    <message>
        <source>Fältet %1 innehåller %2, ett tal som är för stort eller för nära noll för beräkningen.</source>
        <translation>The field %1 contains %2, a number that is too large or too close to zero for the calculation.</translation>
    </message>
    <message>
        <source>Fältet %1 innehåller %2, som inte är ett tal. Skriv talet med %3, till exempel %4.</source>
        <translation>The field %1 contains %2, which is not a number. Write the number with %3, for example %4.</translation>
    </message>
    <message>
        <source>Siffergrupper får skiljas med mellanslag, som i %1.</source>
        <translation>Groups of digits may be separated by spaces, as in %1.</translation>
    </message>
    <message>
        <source>decimalkomma</source>
        <translation>a decimal comma</translation>
    </message>
    <message>
        <source>decimalpunkt</source>
        <translation>a decimal point</translation>
    </message>
    <message>
        <source>decimaltecknet &quot;%1&quot;</source>
        <translation>the decimal separator &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>HeatPumpCharts</name>
    <message>
        <source>Dag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Dygnets COP</source>
        <translation>Daily COP</translation>
    </message>
    <message>
        <source>El (kWh per dygn)</source>
        <translation>Electricity (kWh per day)</translation>
    </message>
    <message>
        <source>Dag %1: COP %2</source>
        <translation>Day %1: COP %2</translation>
    </message>
    <message>
        <source>Dag %1: %2 kWh el</source>
        <translation>Day %1: %2 kWh electricity</translation>
    </message>
    <message>
        <source>Dygn med elpatron</source>
        <translation>Days with backup heater</translation>
    </message>
    <message>
        <source>Utetemperatur (°C)</source>
        <translation>Outdoor temperature (°C)</translation>
    </message>
    <message>
        <source>%1 °C: COP %2</source>
        <translation>%1 °C: COP %2</translation>
    </message>
    <message>
        <source>Dygn utan elpatron</source>
        <translation>Days without backup heater</translation>
    </message>
    <message>
        <source>Dit går energin</source>
        <translation>Where the energy goes</translation>
    </message>
    <message>
        <source>Därifrån kommer energin</source>
        <translation>Where the energy comes from</translation>
    </message>
    <message>
        <source>%1: %2 kWh</source>
        <translation>%1: %2 kWh</translation>
    </message>
    <message>
        <source>Energi (kWh per år)</source>
        <translation>Energy (kWh per year)</translation>
    </message>
    <message>
        <source>Värmepumpens el</source>
        <translation>Heat pump electricity</translation>
    </message>
</context>
<context>
    <name>HeatPumpUnits</name>
    <message>
        <source>Filen %1 deklarerar ingen värmepump.</source>
        <translation>The file %1 declares no heat pump.</translation>
    </message>
</context>
<context>
    <name>HelpCharts</name>
    <message>
        <source>Temperaturskillnad panna - rumsluft (°C)</source>
        <translation>Temperature difference boiler - room air (°C)</translation>
    </message>
    <message>
        <source>Konvektionsförlust</source>
        <translation>Convection loss</translation>
    </message>
    <message>
        <source>Effekt (W)</source>
        <translation>Power (W)</translation>
    </message>
    <message>
        <source>Stilleståndsförlust</source>
        <translation>Standby loss</translation>
    </message>
</context>
<context>
    <name>HelpDialogs</name>
    <message>
        <source>Några ord om indata</source>
        <translation>A few words on inputs</translation>
    </message>
    <message>
        <source>HJÄLP- Brännare</source>
        <translation>HELP- Burner</translation>
    </message>
    <message>
        <source>HJÄLP - vv-beredare</source>
        <translation>HELP - Hot water heater</translation>
    </message>
    <message>
        <source>HJÄLP - konvektionsförluster</source>
        <translation>HELP - Convection losses</translation>
    </message>
    <message>
        <source>VARMKALK - Stilleståndsförluster</source>
        <translation>VARMKALK - Standby losses</translation>
    </message>
    <message>
        <source>HJÄLP - Avgastemperatur</source>
        <translation>HELP - Flue gas temperature</translation>
    </message>
    <message>
        <source>HJÄLP - Värmesystem</source>
        <translation>HELP - Heating system</translation>
    </message>
    <message>
        <source>HJÄLP - Kostnad och klimat</source>
        <translation>HELP - Cost and climate</translation>
    </message>
    <message>
        <source>HJÄLP - Anpassa till mätaren</source>
        <translation>HELP - Fit to the meter</translation>
    </message>
    <message>
        <source>HJÄLP - Värmepump</source>
        <translation>HELP - Heat pump</translation>
    </message>
    <message>
        <source>HJÄLP - Egna temperaturer</source>
        <translation>HELP - Own temperatures</translation>
    </message>
    <message>
        <source>VARMKALK- Information om programmet</source>
        <translation>VARMKALK- About the program</translation>
    </message>
    <message>
        <source>Om VARMKALK</source>
        <translation>About VARMKALK</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>I det här formuläret matar du in alla
uppgifter om pannan, varmvatten-
beredaren, värmesystemet,
byggnaden och klimatet. Först när
alla uppgifter är ifyllda kan du gå
tillbaka till huvudmenyn och starta
beräkningen.

För varje slag av indata finns en
hjälpruta. Bara en hjälpruta kan vara
öppen åt gången, så stäng varje ruta
när du har läst den.

När du klickar i rutorna för brännare,
varmvattenberedare och värme-
förluster öppnas de fält som den
valda utrustningen behöver.

Varmvattenbehovet antas alltid bli
täckt. Beräkningen säger därför
ingenting om huruvida varmvatten-
beredningen uppfyller krav eller
rekommendationer för komfort.

När inmatningen är klar går du vidare
till beräkningen av årsverknings-
graden genom att klicka på
&quot;Indata färdigt&quot;. Därefter får du ange
en beräkningsidentitet på fyra
tecken, som filerna med
beräkningens indata och resultat får
sina namn efter.</source>
        <translation>In this form you enter all the data on the boiler, the hot water heater, the heating system, the building and the climate. Only when all the data have been filled in can you go back to the main menu and start the calculation.

There is a help box for each kind of input. Only one help box can be open at a time, so close each box when you have read it.

When you click in the boxes for the burner, the hot water heater and the heat losses, the fields needed by the selected equipment open.

The hot water demand is always assumed to be met. The calculation therefore says nothing about whether the hot water production meets requirements or recommendations for comfort.

When you have finished entering the data, go on to the calculation of the annual efficiency by clicking &quot;Inputs done&quot;. You are then asked for a calculation identity of four characters, which gives its name to the files holding the calculation&apos;s inputs and results.</translation>
    </message>
    <message>
        <source>Programmet kan räkna med en enstegsbrännare eller en
modulerande brännare. När du markerar brännartypen
öppnas inmatningsfälten för den typen. Effekterna anges i
kW, luftöverskottet i % och en eventuell pilotflamma i W.

En modulerande brännare antas arbeta med samma luft-
överskott i hela sitt modulationsområde. Beräkningen
använder den brännareffekt inom brännarens effektområde
som svarar mot dygnets värmebehov.

Reglerstrategier, t.ex. att brännareffekten moduleras efter
skillnaden mellan framledningstemperaturen och dess
börvärde, kan inte simuleras direkt med modellen.</source>
        <translation>The program can calculate with a single-stage burner or a modulating burner. When you select the burner type, the input fields for that type open. The outputs are entered in kW, the excess air in % and any pilot flame in W.

A modulating burner is assumed to operate with the same excess air over its whole modulation range. The calculation uses the burner output within the burner&apos;s output range that corresponds to the day&apos;s heat demand.

Control strategies, e.g. modulating the burner output according to the difference between the supply temperature and its set point, cannot be simulated directly with the model.</translation>
    </message>
    <message>
        <source>Varmvattenberedaren beskrivs i
modellen som ett konstant effektbehov
för varmvattnet plus en värmeförlust
från beredaren till omgivningen.

Ett svenskt hushålls behov av varm-
vatten brukar sättas till 5000 kWh/år.

Elektriska varmvattenberedare på
300 liter förlorar 900-1300 kWh per år,
dvs. 2,47-3,56 kWh/dygn. Gaspannor
har mindre beredare och därmed
mindre förluster. Bland beredare med
små förluster finns en 80-liters
beredare med en förlust på 45 W
(1,08 kWh/dygn, 394 kWh/år).

Ett småhus med gaspanna har normalt
en beredare på 80-120 liter.

Ange varmvattenbehovet i kWh per år
och beredarens värmeförlust i
kWh per dygn.</source>
        <translation>In the model, the hot water heater is described as a constant power demand for the hot water plus a heat loss from the heater to the surroundings.

The hot water demand of a Swedish household is usually put at 5000 kWh/year.

Electric hot water heaters of 300 litres lose 900-1300 kWh per year, i.e. 2,47-3,56 kWh/day. Gas boilers have smaller heaters and therefore smaller losses. Among heaters with small losses there is an 80-litre heater with a loss of 45 W (1,08 kWh/day, 394 kWh/year).

A small house with a gas boiler normally has a heater of 80-120 litres.

Enter the hot water demand in kWh per year and the heater&apos;s heat loss in kWh per day.</translation>
    </message>
    <message>
        <source>Pannans förlust genom konvektion
och strålning till rummet räknas ut
som

Q_konv = C (T_panna - T_rum)^1,3

där T_panna är pannans medel-
temperatur och T_rum rums-
temperaturen.

Konstanten C anges antingen direkt,
eller så räknas den ut ur en känd
förlust Q_konv (W) vid en känd
temperaturskillnad mellan pannan
och rummet.

Q_konv anges ofta som en andel av
brännarens effekt, t.ex. 1 %. Nya
pannkonstruktioner har mindre
förluster än äldre.</source>
        <translation>The boiler&apos;s loss through convection and radiation to the room is calculated as

Q_conv = C (T_boiler - T_room)^1,3

where T_boiler is the mean temperature of the boiler and T_room the room temperature.

The constant C is either entered directly, or calculated from a known loss Q_conv (W) at a known temperature difference between the boiler and the room.

Q_conv is often given as a share of the burner output, e.g. 1 %. New boiler designs have smaller losses than older ones.</translation>
    </message>
    <message>
        <source>Stilleståndsförlusten uppstår när
brännaren inte är i drift: luft som
strömmar genom pannan kyler dess
rökgångar. Brännarens utformning
och pannans värmeväxlare avgör hur
stor förlusten blir. Programmet räknar
ut den som

Q_sb = C_1* (T_panna - T_rum)^(C_2)

där C_1 och C_2 är konstanter som är
unika för varje pannkonstruktion.

Som indata anges antingen
konstanterna eller förlusteffekten (W)
vid två olika temperaturskillnader
mellan pannan och dess omgivning.</source>
        <translation>The standby loss arises when the burner is not in operation: air flowing through the boiler cools its flue passages. The design of the burner and of the boiler&apos;s heat exchanger determines how large the loss is. The program calculates it as

Q_sb = C_1* (T_boiler - T_room)^(C_2)

where C_1 and C_2 are constants unique to each boiler design.

As inputs, enter either the constants or the power loss (W) at two different temperature differences between the boiler and its surroundings.</translation>
    </message>
    <message>
        <source>Avgastemperaturen antas vara en
funktion av pannans temperatur
och varierar med den.

Den anges för två fall med olika
fram- och returtemperatur, ett
med hög och ett med låg
temperatur. En panna som hålls
vid konstant hög temperatur får
samma värden i båda fallen.

Dygnets avgastemperatur räknas
ut ur de driftdata som värme-
systemets temperaturer och den
valda gränsen för retur-
temperaturen till pannan ger.
Indata används för en linjär
interpolation.</source>
        <translation>The flue gas temperature is assumed to be a function of the boiler temperature and varies with it.

It is entered for two cases with different supply and return temperatures, one with a high and one with a low temperature. A boiler kept at a constant high temperature gets the same values in both cases.

The day&apos;s flue gas temperature is calculated from the operating data given by the temperatures of the heating system and the chosen limit for the return temperature to the boiler. The inputs are used for a linear interpolation.</translation>
    </message>
    <message>
        <source>Värmesystemet påverkar en
modern gaspannas verkningsgrad,
eftersom pannans temperatur mer
eller mindre följer värmesystemets.

Kondenserande pannor följer det
helt. Andra pannor tillåter en lägsta
returtemperatur på t.ex. 35 °C för
att undvika kondensation, och åter
andra håller en konstant hög
temperatur, t.ex. 65 °C.

Värmesystemets dimensionering
och dess temperaturer vid olika
värmebehov påverkar därför
konvektions- och stillestånds-
förlusterna under året.

Programmet erbjuder två värme-
system, angivna med fram- och
returtemperatur vid
dimensionerande värmeeffekt:
80/60 °C och 55/45 °C. Dessutom
väljer du den lägsta retur-
temperatur som pannan tillåter:
65 °C, 35 °C eller 20 °C (inomhus-
temperaturen).

Observera de förvalda valen:
55/45 °C och 35 °C.</source>
        <translation>The heating system affects the efficiency of a modern gas boiler, because the boiler&apos;s temperature more or less follows that of the heating system.

Condensing boilers follow it completely. Other boilers allow a lowest return temperature of e.g. 35 °C to avoid condensation, and others again keep a constant high temperature, e.g. 65 °C.

The sizing of the heating system and its temperatures at different heat demands therefore affect the convection and standby losses over the year.

The program offers two heating systems, given by their supply and return temperatures at the design heat output: 80/60 °C and 55/45 °C. In addition, you choose the lowest return temperature that the boiler allows: 65 °C, 35 °C or 20 °C (the indoor temperature).

Note the default choices: 55/45 °C and 35 °C.</translation>
    </message>
    <message>
        <source>VARMKALK version 1.1

VARMKALK är fri programvara: du får sprida
och ändra den enligt villkoren i GNU General
Public License, version 3 eller (om du vill)
någon senare version, utgiven av Free
Software Foundation.

Programmet sprids i hopp om att det ska vara
till nytta, men UTAN NÅGON GARANTI, inte ens
underförstådd garanti om SÄLJBARHET eller
LÄMPLIGHET FÖR ETT VISST ÄNDAMÅL. Hela
licensen finns i filen LICENSE som följer
med programmet (i ett installerat program
under share/doc/varmkalk).

Klimatdata: dygnsmedeltemperaturer för
kalenderåret 2009 från SMHI:s öppna data
(Creative Commons Erkännande 4.0) för
stationerna Malmö A, Jönköpings flygplats,
Stockholm, Falun-Lugnet, Östersund-Frösön
och Kiruna flygplats, via European Climate
Assessment &amp; Dataset (ECA&amp;D):
Klein Tank, A.M.G. och medförfattare, 2002.
Daily dataset of 20th-century surface air
temperature and precipitation series for the
European Climate Assessment. Int. J. of
Climatol., 22, 1441–1453.</source>
        <translation>VARMKALK version 1.1

VARMKALK is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The full licence is in the file LICENSE that comes with the program (in an installed program, under share/doc/varmkalk).

Climate data: daily mean temperatures for the calendar year 2009 from SMHI&apos;s open data (Creative Commons Attribution 4.0) for the stations Malmö A, Jönköpings flygplats, Stockholm, Falun-Lugnet, Östersund-Frösön and Kiruna flygplats, via the European Climate Assessment &amp; Dataset (ECA&amp;D):
Klein Tank, A.M.G. et al., 2002. Daily dataset of 20th-century surface air temperature and precipitation series for the European Climate Assessment. Int. J. of Climatol., 22, 1441–1453.</translation>
    </message>
    <message>
        <source>VARMKALK beräknar årsverkningsgraden för
pannor och är avsett för villapannor som eldas
med gasformigt bränsle. Som bränsle antas
naturgas från Danmark.

Verkningsgradsmodellen jämför två stationära
värmebalanser för pannan, en med brännaren i
drift och en med brännaren avstängd. De vägs
samman med brännarens relativa gångtid, så att
det pannan avger varje dygn täcker det värme-
behov som räknas fram ur uppgifterna om
byggnaden och klimatet. Hänsyn tas till rökgas-,
konvektions- och stilleståndsförluster, en
eventuell pilotflamma, varmvattenberedarens
förlust och varmvattenbehovet. Året räknas
igenom dygn för dygn med klimatdata för en av
sex svenska orter. Värmebehov finns de dygn då
utetemperaturen är lägre än 15 °C.

Resultaten visas i en ruta i programmet och
skrivs till tre resultatfiler, vars namn bildas av
den beräkningsidentitet (xxxx) som du anger:
- xxxxsum.dat innehåller sammanställningen av
beräkningen, densamma som visas i
programmet: årsverkningsgraderna, årets
energimängder och förluster samt indata.
- xxxx.dat innehåller dygnsvärden där
cirkulationspumpens värme räknas som gratis
energi.
- xxxxsum_c.dat innehåller dygnsvärden där
pumpens värme inte räknas med.

Två årsverkningsgrader beräknas, med och utan
cirkulationspumpen. Det högre värdet räknar
pumpens energi som gratis energi. Det lägre
värdet är det bästa måttet på hur väl pannan för
över värmen till vattnet. Båda redovisas överst i
sammanställningen.

Dygnsfilerna har en rad för varje dygn då
pannan används. Raden innehåller i tur och
ordning: dygnets nummer, utetemperatur (°C),
framledningstemperatur (°C),
returtemperatur (°C), värmebehov (W),
brännarens relativa gångtid (andel av dygnet),
dygnets verkningsgrad (%),
konvektionsförlust (W), stilleståndsförlust under
den tid brännaren står still (W), rökgasförlust
under brännarens gångtid (W),
avgastemperatur (°C) och
förbränningsverkningsgrad (som bråkdel,
inte %). Förlusterna anges som medeleffekter
över dygnet. Filerna kan läsas in i ett kalkyl-
program för egna analyser.

Modellen och flera andra pannmodeller beskrivs
i tre rapporter från ett svenskt forskningsprojekt
om gaspannor. Rapporterna finns tillgängliga via
projektets dokumentation.

En annan modell för beräkning av årsverknings-
grad togs fram inom ett europeiskt energispar-
program under 1990-talet. Hänvisning till den
finns i samma dokumentation.</source>
        <translation>VARMKALK calculates the annual efficiency of boilers and is intended for domestic boilers fired with gaseous fuel. The fuel is assumed to be natural gas from Denmark.

The efficiency model compares two steady-state heat balances for the boiler, one with the burner in operation and one with the burner switched off. They are weighted together by the burner&apos;s relative running time, so that what the boiler delivers each day covers the heat demand calculated from the data on the building and the climate. Flue gas, convection and standby losses, any pilot flame, the hot water heater&apos;s loss and the hot water demand are taken into account. The year is calculated day by day with climate data for one of six Swedish places. There is a heat demand on the days when the outdoor temperature is below 15 °C.

The results are shown in a box in the program and written to three result files, whose names are formed from the calculation identity (xxxx) that you enter:
- xxxxsum.dat contains the summary of the calculation, the same as shown in the program: the annual efficiencies, the year&apos;s amounts of energy and losses, and the inputs.
- xxxx.dat contains daily values in which the heat from the circulation pump is counted as free energy.
- xxxxsum_c.dat contains daily values in which the pump&apos;s heat is not counted.

Two annual efficiencies are calculated, with and without the circulation pump. The higher value counts the pump&apos;s energy as free energy. The lower value is the best measure of how well the boiler transfers the heat to the water. Both are reported at the top of the summary.

The daily files have one line for each day on which the boiler is used. The line contains, in order: the day number, outdoor temperature (°C), supply temperature (°C), return temperature (°C), heat demand (W), the burner&apos;s relative running time (fraction of the day), the day&apos;s efficiency (%), convection loss (W), standby loss during the time the burner is idle (W), flue gas loss during the burner&apos;s running time (W), flue gas temperature (°C) and combustion efficiency (as a fraction, not %). The losses are given as mean powers over the day. The files can be read into a spreadsheet program for your own analyses.

The model and several other boiler models are described in three reports from a Swedish research project on gas boilers. The reports are available via the project&apos;s documentation.

Another model for calculating the annual efficiency was developed within a European energy-saving programme in the 1990s. A reference to it is given in the same documentation.</translation>
    </message>
    <message>
        <source>Här räknar programmet om årets resultat till det som
står på gasräkningen: gas i kWh och m³, kronor och kilo
koldioxid för hela året.

Övre och undre värmevärde
Modellen räknar bränslet på gasens undre värmevärde,
den värme gasen ger när vattenångan i rökgaserna inte
kondenserar. Därför kan en kondenserande panna få en
årsverkningsgrad över 100 %. Gasräkningen räknar kWh
på det övre värmevärdet, där också vattenångans
kondensationsvärme ingår.

Modellens naturgas är 91,1 % metan, 4,7 % etan, 1,7 %
propan, 1,4 % butan, 0,6 % kväve och 0,5 % koldioxid.
Dess undre värmevärde är 39,0 MJ per normal-
kubikmeter (0 °C, 1,01325 bar). En normalkubikmeter
gas ger 94 mol vattenånga när den brinner (en molekyl
CnH2n+2 ger n+1 molekyler vatten). När ångan
kondenserar vid 15 °C avger den 44,42 kJ per mol,
sammanlagt 4,16 MJ. Det övre värmevärdet blir då
43,2 MJ = 12,0 kWh per normalkubikmeter, och kvoten
mellan övre och undre värmevärde 1,107. Programmet
multiplicerar modellens bränsle med kvoten.

m³ är normalkubikmeter. Gasräkningen anger sin egen
omräkning från m³ till kWh; skriv in den i fältet
&quot;Gasens energi per m³&quot; om du vill räkna som räkningen.

Koldioxid
Kolet i en normalkubikmeter gas, och gasens egen
koldioxid, ger 2,19 kg koldioxid: 0,183 kg per kWh
övre värmevärde. Publicerade emissionsfaktorer på
omkring 0,20 kg/kWh gäller per kWh undre värmevärde.
Används de på gasräkningens kWh blir utsläppen 11 %
för höga.

Elens koldioxid är som standard 0,090 kg/kWh: nordisk
elmix med hänsyn till import och export, medelvärde för
tre år, enligt IVL Svenska Miljöinstitutet på uppdrag av
Naturvårdsverket (SMED Rapport Nr 4 2021). Den nordiska
residualmixen, den el som säljs utan ursprungsgaranti,
ger ett annat svar: omkring 0,3 kg/kWh eller mer,
beroende på år.

Priser allt inräknat
På en svensk gasräkning ingår nätavgift, energiskatt,
koldioxidskatt och moms. Gaspriset &quot;allt inräknat&quot; är
räkningens rörliga belopp, med skatter och moms,
delat med antalet kWh. Den fasta avgiften, kr per år,
anges för sig och kan vara 0. Elpriset gäller
cirkulationspumpen, också det allt inräknat. Pumpens el
är modellens: effekten gånger 24 timmar gånger antalet
dygn med värmebehov. Standardpriserna är ungefärliga
priser för en villa 2024; skriv in dina egna.

Dygn utan värmebehov
Modellen räknar bara de dygn då huset behöver värme,
men räkningen gäller årets alla dygn. Varje annat dygn
räknar programmet med modellens egen dygnsbalans som
ett dygn utan värmebehov: radiatorerna står kalla vid
20 °C, pumpen står still och brännaren håller
varmvattnet, beredarens förlust och pannans egna
förluster vid lägsta tillåtna returtemperatur. Raden
&quot;Varmvatten och pannförluster, dygn utan värme&quot; är den
gasen. Sommarens kallvatten är varmare och
varmvattenanvändningen kan vara en annan; raden är en
uppskattning.

Pilotlågan brinner när brännaren står still, årets alla
dygn, och dess gas ingår i årets gas. Ett dygn då
brännaren inte räcker till räknas som brännarens effekt
dygnet runt: mer än så kan den inte bränna. Årets gas
räknas bara på ett helt klimatår, 365 eller 366 dygn.

Värdena sparas med beräkningen i dess indatafil och
kommer tillbaka med &quot;Hämta indata…&quot;. En ny beräkning
börjar med föregående beräknings värden.</source>
        <translation>Here the program converts the year&apos;s results into what is on the gas bill: gas in kWh and m³, SEK and kilograms of carbon dioxide for the whole year.

Gross and net calorific value
The model calculates the fuel on the net calorific value of the gas, the heat the gas gives when the water vapour in the flue gases does not condense. This is why a condensing boiler can reach an annual efficiency above 100 %. The gas bill counts kWh on the gross calorific value, which also includes the heat of condensation of the water vapour.

The model&apos;s natural gas is 91,1 % methane, 4,7 % ethane, 1,7 % propane, 1,4 % butane, 0,6 % nitrogen and 0,5 % carbon dioxide. Its net calorific value is 39,0 MJ per normal cubic metre (0 °C, 1,01325 bar). One normal cubic metre of gas gives 94 mol of water vapour when it burns (one molecule of CnH2n+2 gives n+1 molecules of water). When the vapour condenses at 15 °C it gives off 44,42 kJ per mol, 4,16 MJ in total. The gross calorific value is then 43,2 MJ = 12,0 kWh per normal cubic metre, and the ratio of gross to net calorific value is 1,107. The program multiplies the model&apos;s fuel by this ratio.

m³ means normal cubic metres. The gas bill states its own conversion from m³ to kWh; enter it in the field &quot;Gas energy per m³&quot; if you want to calculate as the bill does.

Carbon dioxide
The carbon in one normal cubic metre of gas, together with the gas&apos;s own carbon dioxide, gives 2,19 kg of carbon dioxide: 0,183 kg per kWh of gross calorific value. Published emission factors of about 0,20 kg/kWh apply per kWh of net calorific value. If they are applied to the kWh on the gas bill, the emissions come out 11 % too high.

The default carbon dioxide of electricity is 0,090 kg/kWh: the Nordic electricity mix taking imports and exports into account, mean over three years, according to IVL Swedish Environmental Research Institute on behalf of Naturvårdsverket (SMED Rapport Nr 4 2021). The Nordic residual mix, the electricity sold without a guarantee of origin, gives a different answer: about 0,3 kg/kWh or more, depending on the year.

All-inclusive prices
A Swedish gas bill includes the network charge, energy tax, carbon dioxide tax and VAT. The &quot;all-inclusive&quot; gas price is the bill&apos;s variable amount, with taxes and VAT, divided by the number of kWh. The fixed charge, SEK per year, is entered separately and can be 0. The electricity price applies to the circulation pump, and is also all-inclusive. The pump&apos;s electricity is the model&apos;s: the power times 24 hours times the number of days with heat demand. The default prices are approximate prices for a house in 2024; enter your own.

Days without heat demand
The model counts only the days on which the house needs heat, but the bill covers all the days of the year. For every other day, the program uses the model&apos;s own daily balance as a day without heat demand: the radiators stand cold at 20 °C, the pump is stopped, and the burner covers the hot water, the heater&apos;s loss and the boiler&apos;s own losses at the lowest permitted return temperature. The row &quot;Hot water and boiler losses, days without heat&quot; is that gas. Cold water is warmer in summer and hot water use may differ; the row is an estimate.

The pilot flame burns while the burner is idle, on all days of the year, and its gas is included in the year&apos;s gas. A day on which the burner is not sufficient is counted as the burner&apos;s output round the clock: it cannot burn more than that. The year&apos;s gas is calculated only for a complete climate year, 365 or 366 days.

The values are saved with the calculation in its inputs file and come back with &quot;Load inputs…&quot;. A new calculation starts with the values of the previous calculation.</translation>
    </message>
    <message>
        <source>Här anpassar programmet huset till gasmätaren. Få
vet husets maximala uppvärmningsbehov, det värde i
formuläret som mest styr svaret, men de flesta vet
förra årets gasförbrukning från gasräkningen.

Programmet söker det maximala uppvärmningsbehov vid
vilket modellens år, med alla formulärets övriga
indata, förbrukar lika mycket gas som mätaren visar,
räknat som gasräkningen räknar: kWh på det övre
värmevärdet och dygnen utan värmebehov medräknade, som
i &quot;Kostnad och klimat…&quot;. Årets gas växer jämnt med
uppvärmningsbehovet, så sökningen hittar det inom
1 kWh på några millisekunder.

Skriv förbrukningen i kWh, eller i m³ med räkningens
omräkningstal (kWh per m³).

Klimatåret
Gasen beror på hur kallt året var. Ett varmt år ger
lite gas för ett stort hus, ett kallt år mycket gas
för ett litet. De sex orternas klimatfiler är år 2009,
ett uppmätt år vars värmebehov ligger nära
medelvärdet för 1991–2020, inte det år mätaren avser.
Anpassningen till dem ger därför ett hus som passar
mätaren ungefär ett normalår.
Säkrast blir anpassningen med klimatet för just det
mätta året:
1. Hämta SMHI:s dygnsmedeltemperaturer för en
   station nära huset, för mätperioden.
2. Tryck &quot;Importera…&quot; här eller i formuläret och
   skapa en klimatfil för året.
3. Välj Egen klimatfil och filen, och kontrollera
   DUT, den dimensionerande utetemperaturen.
Mätperioden bör vara ett helt år; en räkning som
sträcker sig över två år passar sämre.

Ett annat klimat än formulärets
Huset förs över till formulärets klimat med sitt
värmeförlusttal H = Q / (inne − 5 − DUT), W/K, där Q
är det anpassade uppvärmningsbehovet och DUT
mätklimatets. &quot;Använd&quot; skriver H gånger
(inne − 5 − DUT) med formulärets DUT i fältet. Så blir
huset detsamma, men dess uppvärmningsbehov anges vid
formulärets klimat.

Vad anpassningen inte vet
Allt utom uppvärmningsbehovet tas som det står i
formuläret. Varmvattenbehovet och beredarförlusten
tas som de är skrivna; ett för stort varmvattenbehov
ger ett för litet hus, och tvärtom. Detsamma gäller
pannans förluster, inomhustemperaturen och
brännaren. Gas till annat än pannan, till exempel en
gasspis, räknas som pannans. Gratisvärmen är
modellens: 5 grader under inomhustemperaturen.

Varningar och vägran
Har det anpassade huset dygn då brännaren inte
räcker till ens på full effekt, varnar programmet:
så mycket gas kan pannan inte ha eldat, och mätvärdet
eller brännarens effekt bör ses över. Är den uppmätta
gasen mindre än vad varmvattnet och pannans förluster
ensamma tar, finns inget hus som passar, och
programmet säger det. Modellens år växer i små språng
på några kWh; faller mätvärdet i ett sådant språng
och inget uppvärmningsbehov ger gasen inom 1 kWh,
säger programmet också det.</source>
        <translation>Here the program fits the house to the gas meter. Few people know the design heating demand of their house, the value in the form that most governs the answer, but most know last year&apos;s gas consumption from the gas bill.

The program searches for the design heating demand at which the model&apos;s year, with all the other inputs of the form, uses as much gas as the meter shows, counted the way the gas bill counts: kWh on the gross calorific value, with the days without heat demand included, as in &quot;Cost and climate…&quot;. The year&apos;s gas increases steadily with the heating demand, so the search finds it to within 1 kWh in a few milliseconds.

Enter the consumption in kWh, or in m³ with the bill&apos;s conversion factor (kWh per m³).

The climate year
The gas depends on how cold the year was. A mild year gives little gas for a large house, a cold year a lot of gas for a small one. The climate files of the six places are for the year 2009, a measured year whose heat demand is close to the mean for 1991–2020, not the year the meter reading refers to. Fitting to them therefore gives a house that fits the meter in roughly a normal year.
The fit is most reliable with the climate of the actual measured year:
1. Download SMHI&apos;s daily mean temperatures for a station near the house, for the measurement period.
2. Press &quot;Import…&quot; here or in the form and create a climate file for the year.
3. Select Own climate file and the file, and check the DOT, the design outdoor temperature.
The measurement period should be a whole year; a bill that spans two years fits less well.

A climate other than the form&apos;s
The house is transferred to the form&apos;s climate by its heat loss coefficient H = Q / (indoor − 5 − DOT), W/K, where Q is the fitted heating demand and DOT is that of the measured climate. &quot;Use&quot; writes H times (indoor − 5 − DOT), with the form&apos;s DOT, into the field. The house thus stays the same, but its heating demand is given for the form&apos;s climate.

What the fit does not know
Everything except the heating demand is taken as it stands in the form. The hot water demand and the heater loss are taken as entered; too large a hot water demand gives too small a house, and vice versa. The same applies to the boiler&apos;s losses, the indoor temperature and the burner. Gas for anything other than the boiler, for example a gas cooker, is counted as the boiler&apos;s. The free heat is the model&apos;s: 5 degrees below the indoor temperature.

Warnings and refusals
If the fitted house has days on which the burner is not sufficient even at full output, the program gives a warning: the boiler cannot have burned that much gas, and the meter reading or the burner output should be checked. If the measured gas is less than what the hot water and the boiler&apos;s losses take on their own, no house fits, and the program says so. The model&apos;s year increases in small steps of a few kWh; if the meter reading falls within such a step and no heating demand gives the gas to within 1 kWh, the program says that too.</translation>
    </message>
    <message>
        <source>Här ställer du en värmepump bredvid gaspannan, i
samma hus: samma klimatår, värmebehov, varmvatten och
värmesystem. Resultatrutan visar sedan båda sida vid
sida i köpt energi, kronor och kilo koldioxid per år.

COP och årsvärmefaktor
COP (värmefaktor) är värmen pumpen ger delad med elen
den tar i ett visst ögonblick, till exempel 3,2 vid
-7 °C ute och 35 °C framledning. Den sjunker när det
blir kallare ute och när vattnet till radiatorerna
ska vara varmare. Årsvärmefaktorn (SPF) är hela årets
värme delad med hela årets el för pumpen, elpatronen
och viloeffekterna, utan cirkulationspumpen.
Certifikatens SCOP är samma slags tal för ett
standardhus och ett standardklimat; dialogen visar
det bredvid det modellen räknar fram ur samma
provpunkter.

Balanstemperatur och elpatron
Under balanstemperaturen (bivalenspunkten) räcker
pumpens effekt inte till husets behov vid
radiatorernas temperatur, och elpatronen tar resten
med COP 1. En luft/vattenpump stängs dessutom av
under sin lägsta drifttemperatur. Dygnen med elpatron
och dess värme står i resultatrutan. Värme som inte
ens elpatronen räcker till står som värme som inte
täcks.

Framledningstemperaturen
Ju varmare vatten värmesystemet behöver, desto mer
el tar pumpen för samma värme. Golvvärme (35 °C) ger
en betydligt högre årsvärmefaktor än äldre radiatorer
(55 °C eller mer). Känslighetsanalysen över
framledningstemperaturen visar var värmepumpens och
gaspannans kostnader möts.

Enheterna
Typisk värmepump: verkningsgraden är medianen för
certifierade enheter av samma slag, effekten den du
anger vid märkpunkten (A7/W35 för luft, B0/W35 för
bergvärme). Certifierade enheter: deklarationer
enligt EN 14825 ur Heat Pump KEYMARK (keymark.eu),
hämtade ur hplib (Tjaden, Hoops, Rösken 2021,
CC BY 4.0). Med &quot;Annan fil…&quot; öppnar du en annan
Keymark-fil i samma format.

Återbetalningstid
Investeringen minus den pannkostnad som undviks,
delad med årets besparing: gaspannans gas och
cirkulationspumpens el, och den fasta avgiften om
gasanslutningen avslutas, minus värmepumpens el.
Utan besparing lönar sig pumpen inte.

Vad en dygnsmodell inte visar
Programmet räknar med dygnets medeltemperatur. De
kallaste timmarnas toppeffekt, husets säkringar,
effekttariffer, avfrostning timme för timme och
bullret syns inte här.</source>
        <translation>Here you place a heat pump beside the gas boiler, in the same house: the same climate year, heat demand, hot water and heating system. The results box then shows both side by side in purchased energy, SEK and kilograms of carbon dioxide per year.

COP and seasonal performance factor
COP (coefficient of performance) is the heat the pump delivers divided by the electricity it uses at a given moment, for example 3,2 at -7 °C outdoors and 35 °C supply temperature. It falls as it gets colder outdoors and as the water to the radiators has to be warmer. The seasonal performance factor (SPF) is the whole year&apos;s heat divided by the whole year&apos;s electricity for the pump, the backup heater and the standby power, excluding the circulation pump. The SCOP of the certificates is the same kind of figure for a standard house and a standard climate; the dialog shows it next to the figure the model calculates from the same test points.

Balance temperature and backup heater
Below the balance temperature (the bivalent point), the pump&apos;s output is not enough for the house&apos;s demand at the radiators&apos; temperature, and the backup heater covers the rest with COP 1. An air-to-water pump is also switched off below its lowest operating temperature. The days with the backup heater, and its heat, are shown in the results box. Heat that not even the backup heater can supply is shown as heat not covered.

The supply temperature
The warmer the water the heating system needs, the more electricity the pump uses for the same heat. Underfloor heating (35 °C) gives a considerably higher seasonal performance factor than older radiators (55 °C or more). The sensitivity analysis over the supply temperature shows where the costs of the heat pump and the gas boiler meet.

The units
Typical heat pump: the efficiency is the median for certified units of the same kind, and the output is the one you enter at the rating point (A7/W35 for air, B0/W35 for ground source). Certified units: declarations according to EN 14825 from Heat Pump KEYMARK (keymark.eu), taken from hplib (Tjaden, Hoops, Rösken 2021, CC BY 4.0). With &quot;Other file…&quot; you open another Keymark file in the same format.

Payback time
The investment minus the boiler cost avoided, divided by the year&apos;s saving: the gas boiler&apos;s gas and the circulation pump&apos;s electricity, plus the fixed charge if the gas connection is terminated, minus the heat pump&apos;s electricity. Without a saving, the pump does not pay off.

What a daily model does not show
The program calculates with the day&apos;s mean temperature. The peak power of the coldest hours, the house&apos;s fuses, power tariffs, hour-by-hour defrosting and noise do not show here.</translation>
    </message>
    <message>
        <source>Egna temperaturer

Värmesystemets dimensionerande temperaturer är
framlednings- och returtemperaturen på de kallaste
dygnen, då huset behöver sin största effekt. På
mildare dygn är båda lägre; programmet räknar fram
dem ur radiatorformeln.

Typiska värden
  Golvvärme                          35/28 °C
  Lågtempererade radiatorer          45/35 °C
  Rikligt tilltagna radiatorer       70/50 °C
  Äldre radiatorer                   80/60 °C

Så hittar du dina egna
Se vilken framledningstemperatur värmesystemet
behöver en riktigt kall dag för att huset ska hålla
sig varmt, och vad vattnet har då det kommer
tillbaka till pannan. Reglercentralens kurva visar
ofta framledningen vid den lägsta utetemperaturen.
Installatörens beräkning, eller en termometer på
rören en kall dag, ger båda.

Gränser
Framledningen ska ligga mellan 25 och 95 °C, över
returen, och returen över inomhustemperaturen.

Lägre temperaturer ger en kondenserande panna mer
kondensation, om pannan låter returen följa
värmesystemet (lägsta temperatur till pannan
20 °C). En panna som håller returen vid 65 °C
vinner nästan inget.

Golvvärme räknas med radiatorernas exponent 1,3;
ett golvs är närmare 1,1, så på mildare dygn blir
temperaturerna något lägre i verkligheten än i
beräkningen.

En styrfil med egna temperaturer har B på rad 18
och temperaturerna på rad 26-28. Ett äldre
beräkningsprogram läser bara rad 18 och räknar
då med 55/45 °C.</source>
        <translation>Own temperatures

The design temperatures of the heating system are the supply and return temperatures on the coldest days, when the house needs its highest output. On milder days both are lower; the program calculates them from the radiator formula.

Typical values
  Underfloor heating                 35/28 °C
  Low-temperature radiators          45/35 °C
  Generously sized radiators         70/50 °C
  Older radiators                    80/60 °C

How to find your own
See what supply temperature the heating system needs on a really cold day to keep the house warm, and what temperature the water has when it comes back to the boiler. The controller&apos;s curve often shows the supply temperature at the lowest outdoor temperature. The installer&apos;s calculation, or a thermometer on the pipes on a cold day, gives both.

Limits
The supply temperature must be between 25 and 95 °C and above the return temperature, and the return temperature must be above the indoor temperature.

Lower temperatures give a condensing boiler more condensation, if the boiler lets the return temperature follow the heating system (lowest temperature to the boiler 20 °C). A boiler that keeps the return temperature at 65 °C gains almost nothing.

Underfloor heating is calculated with the radiators&apos; exponent 1,3; a floor&apos;s is closer to 1,1, so on milder days the temperatures are somewhat lower in reality than in the calculation.

A control file with own temperatures has B on line 18 and the temperatures on lines 26-28. An older calculation program reads only line 18 and then calculates with 55/45 °C.</translation>
    </message>
</context>
<context>
    <name>IdentityForm</name>
    <message>
        <source>Beräkningsidentitet</source>
        <translation>Calculation identity</translation>
    </message>
    <message>
        <source>Beräkningens identitet (4 tecken)</source>
        <translation>Calculation identity (4 characters)</translation>
    </message>
    <message>
        <source>Resultat från tidigare beräkningar vars fyra första tecken inte kan användas</source>
        <translation>Results of earlier calculations, whose first four characters cannot be used</translation>
    </message>
    <message>
        <source>Felaktigt värde</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Styrfilen kunde inte skrivas</source>
        <translation>The control file could not be written</translation>
    </message>
</context>
<context>
    <name>InputForm</name>
    <message>
        <source>Ytterligare %1 fält är markerade med gult.</source>
        <translation>A further %1 fields are marked in yellow.</translation>
    </message>
    <message>
        <source>VARMKALK - Inmatning av data om panna och värmesystem</source>
        <translation>VARMKALK - Input of data on boiler and heating system</translation>
    </message>
    <message>
        <source>Hämta indata</source>
        <translation>Load inputs</translation>
    </message>
    <message>
        <source>System ej komplett</source>
        <translation>System not complete</translation>
    </message>
    <message>
        <source>Alla komponenter är inte valda</source>
        <translation>Not all components are selected</translation>
    </message>
    <message>
        <source>Alla nödvändiga fält är inte ifyllda

</source>
        <translation>Not all required fields are filled in

</translation>
    </message>
    <message>
        <source>Data saknas</source>
        <translation>Data missing</translation>
    </message>
    <message>
        <source>Felaktigt värde</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Klimatfil saknas</source>
        <translation>Climate file missing</translation>
    </message>
    <message>
        <source>Klimatfilen &quot;%1&quot; finns inte i arbetsmappen. Välj en av arbetsmappens klimatfiler eller importera en med &quot;Importera…&quot;.</source>
        <translation>The climate file &quot;%1&quot; is not in the working folder. Choose one of the working folder&apos;s climate files or import one with &quot;Import…&quot;.</translation>
    </message>
    <message>
        <source>Ovanliga värden</source>
        <translation>Unusual values</translation>
    </message>
    <message>
        <source>Värdena ligger långt utanför vad en panna i ett småhus brukar ha:

   </source>
        <translation>The values lie far outside what a boiler in a small house usually has:

   </translation>
    </message>
    <message>
        <source>

Är värdena avsedda?</source>
        <translation>

Are the values intended?</translation>
    </message>
    <message>
        <source>Hjälp</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Några ord om inmatningen</source>
        <translation>A few words on input</translation>
    </message>
    <message>
        <source>OBS - Svensk Windows - decimalkomma</source>
        <translation>NOTE - Swedish Windows - decimal comma</translation>
    </message>
    <message>
        <source>       - Engelsk Windows - decimalpunkt</source>
        <translation>       - English Windows - decimal point</translation>
    </message>
    <message>
        <source>Tillbaka till startmenyn</source>
        <translation>Back to the main menu</translation>
    </message>
    <message>
        <source>BRÄNNARE</source>
        <translation>BURNER</translation>
    </message>
    <message>
        <source>Brännartyp</source>
        <translation>Burner type</translation>
    </message>
    <message>
        <source>Enstegsbrännare</source>
        <translation>Single-stage burner</translation>
    </message>
    <message>
        <source>Modulerande brännare</source>
        <translation>Modulating burner</translation>
    </message>
    <message>
        <source>VARMVATTENBEREDARE</source>
        <translation>HOT WATER HEATER</translation>
    </message>
    <message>
        <source>Varmvattenberedare?</source>
        <translation>Hot water heater?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nej</source>
        <translation>No</translation>
    </message>
    <message>
        <source>KONVEKTIONSFÖRLUST</source>
        <translation>CONVECTION LOSS</translation>
    </message>
    <message>
        <source>Konvektionsförlust, källa</source>
        <translation>Convection loss, source</translation>
    </message>
    <message>
        <source>Konstant känd</source>
        <translation>Constant known</translation>
    </message>
    <message>
        <source>Konvektionsförlusten känd</source>
        <translation>Convection loss known</translation>
    </message>
    <message>
        <source>STILLESTÅNDSFÖRLUST</source>
        <translation>STANDBY LOSS</translation>
    </message>
    <message>
        <source>Stilleståndsförlust, källa</source>
        <translation>Standby loss, source</translation>
    </message>
    <message>
        <source>Konstanter kända</source>
        <translation>Constants known</translation>
    </message>
    <message>
        <source>Stilleståndsförlusten känd</source>
        <translation>Standby loss known</translation>
    </message>
    <message>
        <source>Avgastemperatur</source>
        <translation>Flue gas temp.</translation>
    </message>
    <message>
        <source>Hög</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Låg</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Gaspanna</source>
        <translation>Gas boiler</translation>
    </message>
    <message>
        <source>Konvektionsförlust</source>
        <translation>Convection loss</translation>
    </message>
    <message>
        <source>Stilleståndsförlust</source>
        <translation>Standby loss</translation>
    </message>
    <message>
        <source>Temp- skillnad (°C)</source>
        <translation>Temp. diff. (°C)</translation>
    </message>
    <message>
        <source>Effekt (W)</source>
        <translation>Power (W)</translation>
    </message>
    <message>
        <source>Fall 1 (låg temp)</source>
        <translation>Case 1 (low)</translation>
    </message>
    <message>
        <source>Fall 2 (hög temp)</source>
        <translation>Case 2 (high)</translation>
    </message>
    <message>
        <source>Varmvattenberedare</source>
        <translation>Hot water heater</translation>
    </message>
    <message>
        <source>Värmesystem</source>
        <translation>Heating syst.</translation>
    </message>
    <message>
        <source>Systemtemperaturer</source>
        <translation>System temperatures</translation>
    </message>
    <message>
        <source>Lägsta temperatur till pannan</source>
        <translation>Lowest temperature to the boiler</translation>
    </message>
    <message>
        <source>Klimat</source>
        <translation>Climate</translation>
    </message>
    <message>
        <source>Hämta indata…</source>
        <translation>Load inputs…</translation>
    </message>
    <message>
        <source>Egen klimatfil</source>
        <translation>Own climate file</translation>
    </message>
    <message>
        <source>Egna temperaturer</source>
        <translation>Own temperatures</translation>
    </message>
    <message>
        <source>&amp;Föregående fall</source>
        <translation>&amp;Previous case</translation>
    </message>
    <message>
        <source>Fyller formuläret med sessionens föregående beräkning (Alt+F)</source>
        <translation>Fills the form with the session&apos;s previous calculation (Alt+P)</translation>
    </message>
    <message>
        <source>Ifyllt från beräkningen %1</source>
        <translation>Filled in from calculation %1</translation>
    </message>
    <message>
        <source>Beräkningens identitet (4 tecken)</source>
        <translation>Calculation identity (4 characters)</translation>
    </message>
    <message>
        <source>Klimatfil, Egen klimatfil</source>
        <translation>Climate file, Own climate file</translation>
    </message>
    <message>
        <source>DUT (°C)</source>
        <translation>DOT (°C)</translation>
    </message>
    <message>
        <source>Temp (°C)</source>
        <translation>Temp (°C)</translation>
    </message>
    <message>
        <source>Fram (°C)</source>
        <translation>Sup. (°C)</translation>
    </message>
    <message>
        <source>Retur (°C)</source>
        <translation>Return (°C)</translation>
    </message>
    <message>
        <source>Importera…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>20 °C (Inomhustemp.)</source>
        <translation>20 °C (indoor temp.)</translation>
    </message>
</context>
<context>
    <name>InputsFile</name>
    <message>
        <source>%1 saknas</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 är ingen text</source>
        <translation>%1 is not text</translation>
    </message>
    <message>
        <source>%1 är inget tal</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 saknar sitt tal</source>
        <translation>%1 lacks its number</translation>
    </message>
    <message>
        <source>%1 är varken true eller false</source>
        <translation>%1 is neither true nor false</translation>
    </message>
    <message>
        <source>%1 är inget JSON-objekt</source>
        <translation>%1 is not a JSON object</translation>
    </message>
    <message>
        <source>%1 har det okända värdet %2</source>
        <translation>%1 has the unknown value %2</translation>
    </message>
    <message>
        <source>%1 hör inte till formatet</source>
        <translation>%1 is not part of the format</translation>
    </message>
    <message>
        <source>fältet %1</source>
        <translation>the field %1</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>versionsnumret är inget heltal från 1</source>
        <translation>the version number is not a whole number from 1 up</translation>
    </message>
    <message>
        <source>%1 ligger utanför %2–%3</source>
        <translation>%1 lies outside %2–%3</translation>
    </message>
    <message>
        <source>%1 är tom</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>den är ingen indatafil från VARMKALK</source>
        <translation>it is not an inputs file from VARMKALK</translation>
    </message>
    <message>
        <source>den är av version %1, men denna VARMKALK läser bara version %2 och äldre. Öppna den med en nyare VARMKALK</source>
        <translation>it is of version %1, but this VARMKALK reads only version %2 and older. Open it with a newer VARMKALK</translation>
    </message>
    <message>
        <source>beräkningsidentiteten %1 kan inte användas</source>
        <translation>the calculation identity %1 cannot be used</translation>
    </message>
    <message>
        <source>datumet %1 är inget datum</source>
        <translation>the date %1 is not a date</translation>
    </message>
    <message>
        <source>Indatafilen %1 kan inte läsas: %2.</source>
        <translation>The inputs file %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>den är tom</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>den är inte skriven i UTF-8 (fel vid byte %1)</source>
        <translation>it is not written in UTF-8 (error at byte %1)</translation>
    </message>
    <message>
        <source>den är skadad eller avkortad: ingen giltig JSON-text (fel vid byte %1)</source>
        <translation>it is damaged or truncated: no valid JSON text (error at byte %1)</translation>
    </message>
    <message>
        <source>den är ingen vanlig fil</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>den är %1 byte stor och är ingen indatafil från VARMKALK</source>
        <translation>it is %1 bytes in size and is not an inputs file from VARMKALK</translation>
    </message>
    <message>
        <source>Indatafilen %1 kunde inte sparas: %2</source>
        <translation>The inputs file %1 could not be saved: %2</translation>
    </message>
</context>
<context>
    <name>KeptCalculations</name>
    <message>
        <source>okänd</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Sammanfattningen %1 hör till beräkningen %2, inte till %3.</source>
        <translation>The summary %1 belongs to the calculation %2, not to %3.</translation>
    </message>
    <message>
        <source>Indatafilen %1 hör till beräkningen %2, inte till %3.</source>
        <translation>The inputs file %1 belongs to the calculation %2, not to %3.</translation>
    </message>
</context>
<context>
    <name>KeptListDialog</name>
    <message>
        <source>okänd</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Jämför beräkningar</source>
        <translation>Compare calculations</translation>
    </message>
    <message>
        <source>Hämta indata</source>
        <translation>Load inputs</translation>
    </message>
    <message>
        <source>Beräkning</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Sparad</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Klimat</source>
        <translation>Climate</translation>
    </message>
    <message>
        <source>Brännare</source>
        <translation>Burner</translation>
    </message>
    <message>
        <source>Effekt (kW)</source>
        <translation>Output (kW)</translation>
    </message>
    <message>
        <source>Årsverkningsgrad (%)</source>
        <translation>Annual efficiency (%)</translation>
    </message>
    <message>
        <source>Indata från</source>
        <translation>Inputs from</translation>
    </message>
    <message>
        <source>Det finns inga sparade beräkningar i arbetsmappen.</source>
        <translation>There are no saved calculations in the working folder.</translation>
    </message>
    <message>
        <source>Välj en beräkning; formuläret fylls med dess indata.</source>
        <translation>Choose a calculation; the form is filled with its inputs.</translation>
    </message>
    <message>
        <source>Filer som inte kunde läsas:
</source>
        <translation>Files that could not be read:
</translation>
    </message>
    <message>
        <source>&amp;Jämför</source>
        <translation>&amp;Compare</translation>
    </message>
    <message>
        <source>&amp;Hämta</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>&amp;Avbryt</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>nyss, ej sparad</source>
        <translation>just now, not saved</translation>
    </message>
    <message>
        <source>denna körning</source>
        <translation>this run</translation>
    </message>
    <message>
        <source> (föregående beräkning)</source>
        <translation> (previous calculation)</translation>
    </message>
    <message>
        <source>Sammanfattningen saknas eller kan inte läsas.</source>
        <translation>The summary is missing or cannot be read.</translation>
    </message>
    <message>
        <source>%1 (utgångspunkt)</source>
        <translation>%1 (baseline)</translation>
    </message>
    <message>
        <source>Högst sex beräkningar kan jämföras; avmarkera %1.</source>
        <translation>At most six calculations can be compared; untick %1.</translation>
    </message>
    <message>
        <source>Markera två till sex beräkningar. Den först markerade är den som de andra jämförs med.</source>
        <translation>Tick two to six calculations. The first one ticked is the one the others are compared with.</translation>
    </message>
    <message>
        <source>modulerande</source>
        <translation>modulating</translation>
    </message>
    <message>
        <source>enstegs</source>
        <translation>single-stage</translation>
    </message>
    <message>
        <source>indatafil</source>
        <translation>inputs file</translation>
    </message>
    <message>
        <source>sammanfattning</source>
        <translation>summary</translation>
    </message>
</context>
<context>
    <name>KeptYear</name>
    <message>
        <source>beräkningen %1 har varken indatafil eller sammanfattning.</source>
        <translation>calculation %1 has neither an inputs file nor a summary.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>VARMKALK kan inte starta</source>
        <translation>VARMKALK cannot start</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>VARMKALK-projektet
Värme- och energiteknik
se README i källkoden
december 2026</source>
        <translation>The VARMKALK project
Heat and energy technology
see README in source code
December 2026</translation>
    </message>
    <message>
        <source>VARMKALK - Beräkning av värmepannors årsverkningsgrad – %1</source>
        <translation>VARMKALK - Annual efficiency of heating boilers – %1</translation>
    </message>
    <message>
        <source>&amp;Jämför beräkningar…</source>
        <translation>Co&amp;mpare calculations…</translation>
    </message>
    <message>
        <source>BERÄKNINGSRESULTAT</source>
        <translation>CALCULATION RESULTS</translation>
    </message>
    <message>
        <source>Filer kunde inte tas bort</source>
        <translation>Files could not be deleted</translation>
    </message>
    <message>
        <source>Indata kunde inte sparas</source>
        <translation>Inputs could not be saved</translation>
    </message>
</context>
<context>
    <name>MeterDialog</name>
    <message>
        <source>Anpassa till mätaren</source>
        <translation>Fit to the meter</translation>
    </message>
    <message>
        <source>Skriv årets gasförbrukning från gasräkningen och välj klimatet under den mätta perioden. Programmet söker det maximala uppvärmningsbehov vid vilket årets gas på räkningens sätt, med formulärets övriga indata och dygnen utan värmebehov medräknade, blir den uppmätta.</source>
        <translation>Type the year&apos;s gas consumption from the gas bill and choose the climate during the metered period. The program looks for the design heating demand at which the year&apos;s gas, counted the way the bill counts it, with the form&apos;s other inputs and the days without heat demand included, comes out as the metered amount.</translation>
    </message>
    <message>
        <source>Klimat under den mätta perioden</source>
        <translation>Climate during the metered period</translation>
    </message>
    <message>
        <source>Egen klimatfil</source>
        <translation>Own climate file</translation>
    </message>
    <message>
        <source>Importera…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Säkrast blir anpassningen med klimatet för just det mätta året: hämta SMHI:s dygnsdata för året med &quot;Importera…&quot; och välj Egen klimatfil.</source>
        <translation>The fit is most reliable with the climate of the metered year itself: fetch SMHI&apos;s daily data for that year with &quot;Import…&quot; and choose Own climate file.</translation>
    </message>
    <message>
        <source>Hjälp</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>DUT (°C)</source>
        <translation>DOT (°C)</translation>
    </message>
</context>
<context>
    <name>MeterReading</name>
    <message>
        <source>%1, DUT %2 °C</source>
        <translation>%1, DOT %2 °C</translation>
    </message>
    <message>
        <source>klimatfilen %1, DUT %2 °C</source>
        <translation>climate file %1, DOT %2 °C</translation>
    </message>
    <message>
        <source>Uppmätt gas: skriv årets förbrukning från gasräkningen som ett tal större än 0.</source>
        <translation>Metered gas: type the year&apos;s consumption from the gas bill as a number greater than 0.</translation>
    </message>
    <message>
        <source>kWh per m³: skriv gasräkningens omräkningstal, ett tal mellan %1 och %2.</source>
        <translation>kWh per m³: type the gas bill&apos;s conversion factor, a number between %1 and %2.</translation>
    </message>
    <message>
        <source>Formuläret: </source>
        <translation>The form: </translation>
    </message>
    <message>
        <source>Klimatfil: välj eller skriv namnet på en klimatfil i arbetsmappen.</source>
        <translation>Climate file: choose or type the name of a climate file in the working folder.</translation>
    </message>
    <message>
        <source>DUT: skriv klimatfilens dimensionerande utetemperatur i °C.</source>
        <translation>DOT: type the climate file&apos;s design outdoor temperature in °C.</translation>
    </message>
    <message>
        <source>Husets maximala uppvärmningsbehov på mätningens klimat: %1</source>
        <translation>The house&apos;s design heating demand on the metered climate: %1</translation>
    </message>
    <message>
        <source>Husets maximala uppvärmningsbehov på formulärets klimat: %1</source>
        <translation>The house&apos;s design heating demand on the form&apos;s climate: %1</translation>
    </message>
    <message>
        <source>Husets maximala uppvärmningsbehov: %1</source>
        <translation>The house&apos;s design heating demand: %1</translation>
    </message>
    <message>
        <source>Ingen anpassning:</source>
        <translation>No fit:</translation>
    </message>
    <message>
        <source>På mätningens klimat (%1) är husets maximala uppvärmningsbehov %2.</source>
        <translation>On the metered climate (%1) the house&apos;s design heating demand is %2.</translation>
    </message>
    <message>
        <source>Mätningens klimat är formulärets: %1.</source>
        <translation>The metered climate is the form&apos;s: %1.</translation>
    </message>
    <message>
        <source>Årets gas på räkningens sätt: %1 (uppmätt %2)</source>
        <translation>The year&apos;s gas as the bill counts it: %1 (metered %2)</translation>
    </message>
    <message>
        <source>Årsverkningsgrad: %1 %</source>
        <translation>Annual efficiency: %1 %</translation>
    </message>
    <message>
        <source>En kW mer i uppvärmningsbehov kostar %1 gas om året.</source>
        <translation>One kW more heating demand costs %1 of gas a year.</translation>
    </message>
    <message>
        <source>Varning: under %1 dygn klarar brännaren inte husets värmebehov ens på full effekt (största underskottet %2 W). Ett så stort behov kan pannan inte ha täckt; se över mätvärdet och brännarens effekt.</source>
        <translation>Warning: on %1 days the burner cannot meet the house&apos;s heat demand even at full output (largest shortfall %2 W). The boiler cannot have covered so large a demand; check the metered value and the burner output.</translation>
    </message>
    <message>
        <source>Formulärets klimat ger inget uppvärmningsbehov att föra över till.</source>
        <translation>The form&apos;s climate gives no heating demand to carry the house over to.</translation>
    </message>
    <message>
        <source>Formulärets klimat är ett annat (%1). Huset förs över med sitt värmeförlusttal H = Q / (inne − 5 − DUT) = %2 W/K: &quot;Använd&quot; ger %3.</source>
        <translation>The form&apos;s climate is a different one (%1). The house is carried over with its heat loss coefficient H = Q / (indoor − 5 − DOT) = %2 W/K: &quot;Use&quot; gives %3.</translation>
    </message>
    <message>
        <source>&quot;Använd&quot; skriver %1 i formulärets fält för husets maximala uppvärmningsbehov.</source>
        <translation>&quot;Use&quot; writes %1 in the form&apos;s field for the house&apos;s design heating demand.</translation>
    </message>
    <message>
        <source>Uppmätt gas under året</source>
        <translation>Metered gas over the year</translation>
    </message>
    <message>
        <source>kWh per m³ enligt räkningen</source>
        <translation>kWh per m³ on the bill</translation>
    </message>
</context>
<context>
    <name>OwnClimate</name>
    <message>
        <source>Namnet &quot;%1&quot; går inte att använda för en klimatfil: %2.</source>
        <translation>The name &quot;%1&quot; cannot be used for a climate file: %2.</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>%1 (över %2)</source>
        <translation>%1 (above %2)</translation>
    </message>
    <message>
        <source>%1 (under %2)</source>
        <translation>%1 (below %2)</translation>
    </message>
    <message>
        <source>%1: %2 (större än maxeffekten %3)</source>
        <translation>%1: %2 (greater than the max output %3)</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nej</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>RangedFields</name>
    <message>
        <source>Fältet &quot;%1&quot;: %2 ligger utanför %3–%4.</source>
        <translation>Field &quot;%1&quot;: %2 is outside %3–%4.</translation>
    </message>
</context>
<context>
    <name>RefusedFields</name>
    <message>
        <source>Beräkningsprogrammet kunde inte räkna %1: %2</source>
        <translation>The calculation program could not calculate %1: %2</translation>
    </message>
    <message>
        <source>%1 och %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Rätta fältet %1, markerat med gult.</source>
        <translation>Correct the field %1, marked in yellow.</translation>
    </message>
    <message>
        <source>Rätta fälten %1, markerade med gult.</source>
        <translation>Correct the fields %1, marked in yellow.</translation>
    </message>
</context>
<context>
    <name>ResultFiles</name>
    <message>
        <source>Resultatfilen %1 kan inte visas: %2</source>
        <translation>The result file %1 cannot be shown: %2</translation>
    </message>
    <message>
        <source>den är ingen vanlig fil.</source>
        <translation>it is not a regular file.</translation>
    </message>
    <message>
        <source>den är %1 byte stor och är ingen sammanfattning från beräkningsprogrammet.</source>
        <translation>it is %1 bytes in size and is not a summary from the calculation program.</translation>
    </message>
    <message>
        <source>Resultatfilen %1 kunde inte läsas: %2</source>
        <translation>The result file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>den är skriven i UTF-8, inte i Windows-1252 som beräkningsprogrammet skriver.</source>
        <translation>it is written in UTF-8, not in Windows-1252 as the calculation program writes.</translation>
    </message>
    <message>
        <source>rad %1 innehåller byten 0x%2, som inte är text i Windows-1252.</source>
        <translation>line %1 contains the byte 0x%2, which is not text in Windows-1252.</translation>
    </message>
    <message>
        <source>Följande filer i mappen %1 kunde inte tas bort:
</source>
        <translation>The following files in the folder %1 could not be deleted:
</translation>
    </message>
</context>
<context>
    <name>RunNotices</name>
    <message>
        <source>Brännaren hade effekt kvar dessa dygn: underskottet kommer av att modellen räknar den modulerande brännarens rökgasförlust vid medeleffekten, inte av att brännaren är för liten.</source>
        <translation>The burner had output to spare on these days: the shortfall comes from the model counting the modulating burner&apos;s flue gas loss at the mean output, not from the burner being too small.</translation>
    </message>
    <message>
        <source>Brännaren på full effekt räckte inte till %1 av dygnen; de övriga %2 föll bara modellens dellastregel kort. </source>
        <translation>At full output the burner was not enough on %1 of the days; on the other %2 only the model&apos;s part-load rule fell short. </translation>
    </message>
    <message>
        <source>Bara dellastregeln räcker inte</source>
        <translation>Only the part-load rule falls short</translation>
    </message>
</context>
<context>
    <name>SaveQuestionForm</name>
    <message>
        <source>Gäller </source>
        <translation>Applies to </translation>
    </message>
    <message>
        <source> och </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Spara resultatfiler</source>
        <translation>Save result files</translation>
    </message>
    <message>
        <source>Spara resultatfiler inför nya beräkningar</source>
        <translation>Save result files before new calculations</translation>
    </message>
    <message>
        <source>Skall indata- och resultatfiler sparas?</source>
        <translation>Save the inputs and result files?</translation>
    </message>
</context>
<context>
    <name>SideBySide</name>
    <message>
        <source>Bergvärme</source>
        <translation>Ground source</translation>
    </message>
    <message>
        <source>Frånluft</source>
        <translation>Exhaust air</translation>
    </message>
    <message>
        <source>Luft/vatten</source>
        <translation>Air-to-water</translation>
    </message>
    <message>
        <source>%1, typisk, %2 kW</source>
        <translation>%1, typical, %2 kW</translation>
    </message>
    <message>
        <source>lönar sig inte</source>
        <translation>no payback</translation>
    </message>
    <message>
        <source>Återbetalningstid (år)</source>
        <translation>Payback time (years)</translation>
    </message>
    <message>
        <source>Dygnsmodellen visar inte toppeffekt, säkringar eller effekttariffer.</source>
        <translation>The daily model does not show peak power, fuse sizes or power tariffs.</translation>
    </message>
    <message>
        <source>Gaspannan och värmepumpen, hela året:</source>
        <translation>The gas boiler and the heat pump, the whole year:</translation>
    </message>
    <message>
        <source>Värmepump: %1</source>
        <translation>Heat pump: %1</translation>
    </message>
    <message>
        <source>Gaspanna</source>
        <translation>Gas boiler</translation>
    </message>
    <message>
        <source>Värmepump</source>
        <translation>Heat pump</translation>
    </message>
</context>
<context>
    <name>SummaryCase</name>
    <message>
        <source>sammanfattningen visar inte värdet %1, som beräkningen behöver.</source>
        <translation>the summary does not show the value %1, which the calculation needs.</translation>
    </message>
</context>
<context>
    <name>SummaryInput</name>
    <message>
        <source>Fältet &quot;%1&quot; har lämnats tomt: sammanfattningen visar inte värdet, som var för stort för sin kolumn.</source>
        <translation>The field &quot;%1&quot; has been left empty: the summary does not show the value, which was too large for its column.</translation>
    </message>
    <message>
        <source>Sammanfattningen anger klimatfilen %1 men inte dess dimensionerande utetemperatur; fältet &quot;DUT (°C)&quot; har lämnats tomt.</source>
        <translation>The summary names the climate file %1 but not its design outdoor temperature; the field &quot;DOT (°C)&quot; has been left empty.</translation>
    </message>
    <message>
        <source>Den lägsta tillåtna returtemperaturen %1 °C kan inte väljas i formuläret; valet har lämnats som förvalt.</source>
        <translation>The lowest permitted return temperature %1 °C cannot be chosen on the form; the choice has been left at its default.</translation>
    </message>
    <message>
        <source>Cirkulationspumpens verkningsgrad %1 % kan inte anges i formuläret, som alltid räknar med 75 %.</source>
        <translation>The circulation pump efficiency %1 % cannot be entered on the form, which always assumes 75 %.</translation>
    </message>
    <message>
        <source>Beräkningen har ingen läsbar indatafil, så indata är hämtade ur sammanfattningen %1. Värdena är avrundade så som sammanfattningen visar dem, och förlusterna anges som konstanter. Kontrollera dem innan du räknar.</source>
        <translation>The calculation has no readable inputs file, so the inputs have been taken from the summary %1. The values are rounded as the summary shows them, and the losses are given as constants. Check them before you calculate.</translation>
    </message>
</context>
<context>
    <name>SummaryTable</name>
    <message>
        <source>- Klimat: %1</source>
        <translation>- Climate: %1</translation>
    </message>
    <message>
        <source>- Klimat: klimatfilen %1</source>
        <translation>- Climate: climate file %1</translation>
    </message>
    <message>
        <source>Sammanfattning; originalet, på svenska, är filen %1</source>
        <translation>Summary; the original, in Swedish, is the file %1</translation>
    </message>
    <message>
        <source>RESULTAT</source>
        <translation>RESULTS</translation>
    </message>
    <message>
        <source>- Årsverkningsgrad</source>
        <translation>- Annual efficiency</translation>
    </message>
    <message>
        <source>- Årsverkningsgrad (exkl. cirkpump)</source>
        <translation>- Annual efficiency (excl. circ. pump)</translation>
    </message>
    <message>
        <source>- Årligt nettoenergibehov</source>
        <translation>- Annual net energy demand</translation>
    </message>
    <message>
        <source>- Årligt bruttoenergibehov</source>
        <translation>- Annual gross energy demand</translation>
    </message>
    <message>
        <source>- Årliga konvektionsförluster</source>
        <translation>- Annual convection losses</translation>
    </message>
    <message>
        <source>- Årliga stilleståndsförluster</source>
        <translation>- Annual standby losses</translation>
    </message>
    <message>
        <source>- Årliga avgasförluster</source>
        <translation>- Annual flue gas losses</translation>
    </message>
    <message>
        <source>- Pilotlågeenergin</source>
        <translation>- Pilot flame energy</translation>
    </message>
    <message>
        <source>- Cirkulationspumpens elanvändning</source>
        <translation>- Circulation pump electricity use</translation>
    </message>
    <message>
        <source>- Varmvattenbehov</source>
        <translation>- Hot water demand</translation>
    </message>
    <message>
        <source>- Beredarförlust</source>
        <translation>- Heater loss</translation>
    </message>
    <message>
        <source>- Resultatfil (rådata): %1</source>
        <translation>- Result file (raw data): %1</translation>
    </message>
    <message>
        <source>- Resultatfil (sammanfattning): %1</source>
        <translation>- Result file (summary): %1</translation>
    </message>
    <message>
        <source>- Resultatfil (cirkpump): %1</source>
        <translation>- Result file (circ. pump): %1</translation>
    </message>
    <message>
        <source>INDATA</source>
        <translation>INPUTS</translation>
    </message>
    <message>
        <source>PANNA:</source>
        <translation>BOILER:</translation>
    </message>
    <message>
        <source>- Brännarens maxeffekt</source>
        <translation>- Burner max output</translation>
    </message>
    <message>
        <source>- Brännarens mineffekt</source>
        <translation>- Burner min output</translation>
    </message>
    <message>
        <source>- Lufttalet vid förbränningen</source>
        <translation>- Combustion air ratio</translation>
    </message>
    <message>
        <source>- Pilotlågeeffekten</source>
        <translation>- Pilot flame power</translation>
    </message>
    <message>
        <source>- Ingen pilotflamma</source>
        <translation>- No pilot flame</translation>
    </message>
    <message>
        <source>- Konstant för konvektionsförluster</source>
        <translation>- Convection loss constant</translation>
    </message>
    <message>
        <source>- Konstant för stilleståndsförluster</source>
        <translation>- Standby loss constant</translation>
    </message>
    <message>
        <source>- Exponent för stilleståndsförluster</source>
        <translation>- Standby loss exponent</translation>
    </message>
    <message>
        <source>VÄRMESYSTEM, BYGGNAD OCH KLIMAT:</source>
        <translation>HEATING SYSTEM, BUILDING AND CLIMATE:</translation>
    </message>
    <message>
        <source>- Värmesystemet är dimensionerat för %1 (fram/retur)</source>
        <translation>- The heating system is designed for %1 (supply/return)</translation>
    </message>
    <message>
        <source>- Byggnadens uppvärmningsbehov vid DUT</source>
        <translation>- Heating demand of the building at DOT</translation>
    </message>
    <message>
        <source>- Inomhustemperaturen</source>
        <translation>- Indoor temperature</translation>
    </message>
    <message>
        <source>- Lägsta tillåtna returtemp. till pannan</source>
        <translation>- Lowest permitted return temp. to the boiler</translation>
    </message>
    <message>
        <source>- Cirkulationspumpens eleffekt</source>
        <translation>- Circulation pump electric power</translation>
    </message>
    <message>
        <source>- Cirkulationspumpens verkningsgrad</source>
        <translation>- Circulation pump efficiency</translation>
    </message>
    <message>
        <source>- Årligt varmvattenbehov</source>
        <translation>- Annual hot water demand</translation>
    </message>
    <message>
        <source>- Beredarens dagliga värmeförlust</source>
        <translation>- Daily heat loss of the heater</translation>
    </message>
    <message>
        <source>kWh/dag</source>
        <translation>kWh/day</translation>
    </message>
    <message>
        <source>Sammanfattningen %1, så som beräkningsprogrammet skrev den:</source>
        <translation>The summary %1, as the calculation program wrote it:</translation>
    </message>
    <message>
        <source>- Avgastemperatur vid %1 och %2</source>
        <translation>- Flue gas temperature at %1 and %2</translation>
    </message>
    <message>
        <source>  radiatortemperaturer</source>
        <translation>  radiator temperatures</translation>
    </message>
</context>
<context>
    <name>SweepButton</name>
    <message>
        <source>Känslighetsanalys…</source>
        <translation>Sensitivity analysis…</translation>
    </message>
    <message>
        <source>Känslighetsanalys</source>
        <translation>Sensitivity analysis</translation>
    </message>
</context>
<context>
    <name>SweepChart</name>
    <message>
        <source>Årsverkningsgrad</source>
        <translation>Annual efficiency</translation>
    </message>
    <message>
        <source>Årsverkningsgrad exkl. cirkpump</source>
        <translation>Annual efficiency excl. circ. pump</translation>
    </message>
    <message>
        <source>Formulärets fall</source>
        <translation>The form&apos;s case</translation>
    </message>
    <message>
        <source>Pannan räcker inte till</source>
        <translation>Boiler falls short</translation>
    </message>
    <message>
        <source>Beräknas inte</source>
        <translation>Not calculated</translation>
    </message>
    <message>
        <source>Kostnad totalt (kr/år)</source>
        <translation>Total cost (SEK/year)</translation>
    </message>
    <message>
        <source>Värmepumpens kostnad (kr/år)</source>
        <translation>Heat pump cost (SEK/year)</translation>
    </message>
    <message>
        <source>Kostnaderna möts</source>
        <translation>Equal costs</translation>
    </message>
    <message>
        <source>Kostnad (kr/år)</source>
        <translation>Cost (SEK/year)</translation>
    </message>
    <message>
        <source>Årsverkningsgrad mot %1</source>
        <translation>Annual efficiency vs. %1</translation>
    </message>
    <message>
        <source>Årsverkningsgrad (%)</source>
        <translation>Annual efficiency (%)</translation>
    </message>
</context>
<context>
    <name>SweepExport</name>
    <message>
        <source>Känslighetsanalys: %1</source>
        <translation>Sensitivity analysis: %1</translation>
    </message>
</context>
<context>
    <name>SweepInputs</name>
    <message>
        <source>Egna temperaturer (%1)</source>
        <translation>Own temperatures (%1)</translation>
    </message>
    <message>
        <source>Egen klimatfil (%1)</source>
        <translation>Own climate file (%1)</translation>
    </message>
    <message>
        <source>Värmesystem (fram/retur)</source>
        <translation>Heating system (supply/return)</translation>
    </message>
    <message>
        <source>Dimensionerande framledningstemperatur</source>
        <translation>Design supply temperature</translation>
    </message>
    <message>
        <source>Klimat</source>
        <translation>Climate</translation>
    </message>
    <message>
        <source>Brännareffekt</source>
        <translation>Burner output</translation>
    </message>
    <message>
        <source>En enstegsbrännare har bara en effekt, och den varieras under &quot;Brännareffekt&quot;. Mineffekten finns för en modulerande brännare.</source>
        <translation>A single-stage burner has only one output, and it is varied under &quot;Burner output&quot;. The min output is for a modulating burner.</translation>
    </message>
    <message>
        <source>Värmesystemets dimensionerande fram- och returtemperatur.</source>
        <translation>The heating system&apos;s design supply and return temperatures.</translation>
    </message>
    <message>
        <source>Returtemperaturen följer med så att den ligger lika långt från inomhustemperaturen mot framledningen som i fallet (%1).</source>
        <translation>The return temperature follows, keeping the same share of the way from the indoor temperature to the supply temperature as in the case (%1).</translation>
    </message>
    <message>
        <source>Varje ort med sin dimensionerande utetemperatur; husets maximala uppvärmningsbehov gäller vid den.</source>
        <translation>Each place with its design outdoor temperature; the house&apos;s design heating demand applies at that temperature.</translation>
    </message>
    <message>
        <source>Enstegsbrännarens enda effekt.</source>
        <translation>The single-stage burner&apos;s only output.</translation>
    </message>
    <message>
        <source>Mineffekten ligger kvar; under den räknas brännaren som enstegsbrännare.</source>
        <translation>The min output stays; below it the burner counts as a single-stage burner.</translation>
    </message>
    <message>
        <source>Maxeffekten ligger kvar; från den och uppåt räknas brännaren som enstegsbrännare.</source>
        <translation>The max output stays; from it upwards the burner counts as a single-stage burner.</translation>
    </message>
    <message>
        <source>Lägsta temperatur till pannan följer inomhustemperaturen, som valt på formuläret.</source>
        <translation>The lowest temperature to the boiler follows the indoor temperature, as chosen on the form.</translation>
    </message>
    <message>
        <source>Lufttalet är 1 + luftöverskottet / 100.</source>
        <translation>The air ratio is 1 + excess air / 100.</translation>
    </message>
    <message>
        <source>&quot;Antal punkter&quot; måste vara från %1 till %2.</source>
        <translation>&quot;Number of points&quot; must be from %1 to %2.</translation>
    </message>
    <message>
        <source>&quot;Från&quot; och &quot;Till&quot; är lika. Ange två olika värden.</source>
        <translation>&quot;From&quot; and &quot;To&quot; are equal. Enter two different values.</translation>
    </message>
    <message>
        <source>Från</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Värdet i fältet &quot;%1&quot; ligger utanför %2–%3 °C.</source>
        <translation>The value in the field &quot;%1&quot; is outside %2–%3 °C.</translation>
    </message>
    <message>
        <source>Värdet i fältet &quot;%1&quot; ger ett tal som är för stort för beräkningen.</source>
        <translation>The value in the field &quot;%1&quot; gives a number too large for the calculation.</translation>
    </message>
    <message>
        <source>Mineffekten är inte lägre än maxeffekten; brännaren räknas som enstegsbrännare.</source>
        <translation>The min output is not lower than the max output; the burner counts as a single-stage burner.</translation>
    </message>
</context>
<context>
    <name>SweepResults</name>
    <message>
        <source>Årsverkningsgrad (%)</source>
        <translation>Annual efficiency (%)</translation>
    </message>
    <message>
        <source>Årsverkningsgrad exkl. cirkpump (%)</source>
        <translation>Annual efficiency excl. circ. pump (%)</translation>
    </message>
    <message>
        <source>Nettoenergibehov (kWh)</source>
        <translation>Net energy demand (kWh)</translation>
    </message>
    <message>
        <source>Bruttoenergibehov (kWh)</source>
        <translation>Gross energy demand (kWh)</translation>
    </message>
    <message>
        <source>Bruttoenergibehov exkl. cirkpump (kWh)</source>
        <translation>Gross energy demand excl. circ. pump (kWh)</translation>
    </message>
    <message>
        <source>Konvektionsförluster (kWh)</source>
        <translation>Convection losses (kWh)</translation>
    </message>
    <message>
        <source>Stilleståndsförluster (kWh)</source>
        <translation>Standby losses (kWh)</translation>
    </message>
    <message>
        <source>Avgasförluster (kWh)</source>
        <translation>Flue gas losses (kWh)</translation>
    </message>
    <message>
        <source>Pilotlågeenergi (kWh)</source>
        <translation>Pilot flame energy (kWh)</translation>
    </message>
    <message>
        <source>Cirkulationspumpens elanvändning (kWh)</source>
        <translation>Circulation pump electricity use (kWh)</translation>
    </message>
    <message>
        <source>Dygn med underskott</source>
        <translation>Days with shortfall</translation>
    </message>
    <message>
        <source>Värmepumpens årsvärmefaktor</source>
        <translation>Heat pump SPF</translation>
    </message>
    <message>
        <source>Värmepumpens kostnad (kr/år)</source>
        <translation>Heat pump cost (SEK/year)</translation>
    </message>
    <message>
        <source>Anmärkning</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Formulärets värde.</source>
        <translation>The form&apos;s value.</translation>
    </message>
    <message>
        <source>Beräknas inte: %1</source>
        <translation>Not calculated: %1</translation>
    </message>
    <message>
        <source>: årsverkningsgrad %1 % (exkl. cirkpump %2 %)</source>
        <translation>: annual efficiency %1 % (excl. circ. pump %2 %)</translation>
    </message>
</context>
<context>
    <name>SweepWindow</name>
    <message>
        <source>Formulärets fall: %1 %2</source>
        <translation>The form&apos;s case: %1 %2</translation>
    </message>
    <message>
        <source>%1. Det beräknas inte: %2</source>
        <translation>%1. It cannot be calculated: %2</translation>
    </message>
    <message>
        <source>%1, årsverkningsgrad %2 % (exkl. cirkpump %3 %).</source>
        <translation>%1, annual efficiency %2 % (excl. circ. pump %3 %).</translation>
    </message>
    <message>
        <source>Fältet &quot;%1&quot; är tomt. Skriv ett tal.</source>
        <translation>The field &quot;%1&quot; is empty. Type a number.</translation>
    </message>
    <message>
        <source>Fältet &quot;%1&quot; innehåller &quot;%2&quot;, som inte är ett tal. Skriv talet med %3, till exempel %4.</source>
        <translation>The field &quot;%1&quot; contains &quot;%2&quot;, which is not a number. Type the number with %3, for example %4.</translation>
    </message>
</context>
<context>
    <name>UiLanguage</name>
    <message>
        <source>Flaggan --lang saknar sitt språk: skriv --lang sv eller --lang en.</source>
        <translation>The --lang option is missing its language: write --lang sv or --lang en.</translation>
    </message>
    <message>
        <source>Språket %1 efter --lang finns inte: skriv sv (svenska) eller en (engelska).</source>
        <translation>The language %1 after --lang does not exist: write sv (Swedish) or en (English).</translation>
    </message>
    <message>
        <source>sv</source>
        <comment>the code of the catalogue&apos;s language</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>WorkingFolder</name>
    <message>
        <source>Arbetsmappen %1 kunde inte skapas. VARMKALK behöver en mapp där indata- och resultatfilerna kan sparas.</source>
        <translation>The working folder %1 could not be created. VARMKALK needs a folder where the inputs and result files can be saved.</translation>
    </message>
    <message>
        <source>I arbetsmappen %1 går det inte att skriva. VARMKALK behöver en mapp där indata- och resultatfilerna kan sparas.</source>
        <translation>The working folder %1 cannot be written to. VARMKALK needs a folder where the inputs and result files can be saved.</translation>
    </message>
    <message>
        <source>miljövariabeln HOME, som anger hemmappen, är inte satt</source>
        <translation>the environment variable HOME, which gives the home folder, is not set</translation>
    </message>
    <message>
        <source>miljövariabeln HOME anger hemmappen %1, som inte finns</source>
        <translation>the environment variable HOME gives the home folder %1, which does not exist</translation>
    </message>
    <message>
        <source>VARMKALK startades i %1, där resultatfilerna inte kan sparas (hemmappen, rotmappen eller en mapp utan skrivrätt), och mappen VARMKALK i dokumentmappen kan inte användas i stället: %2. Starta VARMKALK i en mapp där du kan skriva, eller ange arbetsmappen: varmkalk MAPP.</source>
        <translation>VARMKALK was started in %1, where the result files cannot be saved (the home folder, the root folder or a folder without write permission), and the folder VARMKALK in the documents folder cannot be used instead: %2. Start VARMKALK in a folder where you can write, or give the working folder: varmkalk FOLDER.</translation>
    </message>
</context>
<context>
    <name>YearCharts</name>
    <message>
        <source>Med pumpens värme</source>
        <translation>With pump heat</translation>
    </message>
    <message>
        <source>Utan pumpens värme</source>
        <translation>Without pump heat</translation>
    </message>
    <message>
        <source>Månad</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Dag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Dygnsverkningsgrad (%)</source>
        <translation>Daily efficiency (%)</translation>
    </message>
    <message>
        <source>%1, dag %2: %3 %</source>
        <translation>%1, day %2: %3 %</translation>
    </message>
    <message>
        <source>med pump</source>
        <translation>with pump</translation>
    </message>
    <message>
        <source>utan pump</source>
        <translation>without pump</translation>
    </message>
    <message>
        <source>Årsverkningsgrad %1: %2 %</source>
        <translation>Annual efficiency %1: %2 %</translation>
    </message>
    <message>
        <source>Utetemperatur (°C)</source>
        <translation>Outdoor temperature (°C)</translation>
    </message>
    <message>
        <source>Gångtid med pumpens värme (% av dygnet)</source>
        <translation>Run time with pump heat (% of the day)</translation>
    </message>
    <message>
        <source>Pannan täcker inte behovet</source>
        <translation>Boiler does not cover the demand</translation>
    </message>
    <message>
        <source>Brännaren går hela dygnet</source>
        <translation>Burner runs all day</translation>
    </message>
    <message>
        <source>Pannan täcker behovet</source>
        <translation>Boiler covers the demand</translation>
    </message>
    <message>
        <source>Gångtid %1 % vid %2 °C</source>
        <translation>Run time %1 % at %2 °C</translation>
    </message>
    <message>
        <source>Energi (kWh)</source>
        <translation>Energy (kWh)</translation>
    </message>
    <message>
        <source>Bränsle</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Bränsle, %1: %2</source>
        <translation>Fuel, %1: %2</translation>
    </message>
    <message>
        <source>Värmepumpens el, %1: %2</source>
        <translation>Heat pump electricity, %1: %2</translation>
    </message>
    <message>
        <source>Antal dagar med minst denna last</source>
        <translation>Number of days with at least this load</translation>
    </message>
    <message>
        <source>Effekt (kW)</source>
        <translation>Power (kW)</translation>
    </message>
    <message>
        <source>Pannans last (värmebehov och varmvatten)</source>
        <translation>Boiler load (heat demand and hot water)</translation>
    </message>
    <message>
        <source>Värmebehov</source>
        <translation>Heat demand</translation>
    </message>
    <message>
        <source>%1 dagar med minst %2 kW</source>
        <translation>%1 days with at least %2 kW</translation>
    </message>
    <message>
        <source>Brännarens effekt %1 kW</source>
        <translation>Burner output %1 kW</translation>
    </message>
    <message>
        <source>Brännarens maxeffekt %1 kW</source>
        <translation>Burner max output %1 kW</translation>
    </message>
    <message>
        <source>Brännarens mineffekt %1 kW</source>
        <translation>Burner min output %1 kW</translation>
    </message>
    <message>
        <source>Verkningsgrad över året</source>
        <translation>Efficiency over the year</translation>
    </message>
    <message>
        <source>Verkningsgrad och utetemperatur</source>
        <translation>Efficiency and outdoor temperature</translation>
    </message>
    <message>
        <source>Brännarens gångtid</source>
        <translation>Burner run time</translation>
    </message>
    <message>
        <source>Energi per månad</source>
        <translation>Energy per month</translation>
    </message>
    <message>
        <source>Vart tar energin vägen</source>
        <translation>Where the energy goes</translation>
    </message>
    <message>
        <source>Varaktighet</source>
        <translation>Load duration</translation>
    </message>
    <message>
        <source>Värmepumpens år</source>
        <translation>The heat pump&apos;s year</translation>
    </message>
    <message>
        <source>Värmepumpen och utetemperaturen</source>
        <translation>Heat pump and outdoor temperature</translation>
    </message>
    <message>
        <source>Värmepumpens energiflöde</source>
        <translation>Heat pump energy flow</translation>
    </message>
    <message>
        <source>Ingen värmepump vald.</source>
        <translation>No heat pump chosen.</translation>
    </message>
</context>
<context>
    <name>YearEnergy</name>
    <message>
        <source>Uppvärmning</source>
        <translation>Space heating</translation>
    </message>
    <message>
        <source>Varmvatten</source>
        <translation>Hot water</translation>
    </message>
    <message>
        <source>Avgasförlust</source>
        <translation>Flue gas loss</translation>
    </message>
    <message>
        <source>Konvektionsförlust</source>
        <translation>Convection loss</translation>
    </message>
    <message>
        <source>Stilleståndsförlust</source>
        <translation>Standby loss</translation>
    </message>
    <message>
        <source>Beredarförlust</source>
        <translation>Heater loss</translation>
    </message>
    <message>
        <source>Pilotlåga</source>
        <translation>Pilot flame</translation>
    </message>
    <message>
        <source>Pumpens värme</source>
        <translation>Pump heat</translation>
    </message>
    <message>
        <source>Övrigt</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Klimatfilen kunde inte läsas, så det går inte att veta vilken månad dagarna hör till.</source>
        <translation>The climate file could not be read, so it is not possible to tell which month the days belong to.</translation>
    </message>
    <message>
        <source>Månader visas bara när klimatfilen har 365 eller 366 dagar i följd med dag 1 = 1 januari. Den här klimatfilen har %1 dagar.</source>
        <translation>Months are shown only when the climate file has 365 or 366 consecutive days with day 1 = 1 January. This climate file has %1 days.</translation>
    </message>
    <message>
        <source>Varmvattnets och beredarens effekter är okända, eftersom sammanfattningen inte kunde läsas.</source>
        <translation>The hot water and heater powers are unknown, because the summary could not be read.</translation>
    </message>
    <message>
        <source>Årets energier är okända, eftersom sammanfattningen inte kunde läsas.</source>
        <translation>The year&apos;s energies are unknown, because the summary could not be read.</translation>
    </message>
    <message>
        <source>Nyttig värme</source>
        <translation>Useful heat</translation>
    </message>
    <message>
        <source>Året har ingen eldningsdag – det finns inget att visa.</source>
        <translation>The year has no heating day – there is nothing to show.</translation>
    </message>
    <message>
        <source>Kompressorns el</source>
        <translation>Compressor electricity</translation>
    </message>
    <message>
        <source>Värme ur marken</source>
        <translation>Heat from the ground</translation>
    </message>
    <message>
        <source>Värme ur luften</source>
        <translation>Heat from the air</translation>
    </message>
    <message>
        <source>Elpatronen</source>
        <translation>Backup heater</translation>
    </message>
    <message>
        <source>Viloeffekternas el</source>
        <translation>Off-mode electricity</translation>
    </message>
    <message>
        <source>Rumsvärme</source>
        <translation>Space heat</translation>
    </message>
    <message>
        <source>Varmvatten och beredarförlust</source>
        <translation>Hot water and heater loss</translation>
    </message>
    <message>
        <source>Värme som inte täcks</source>
        <translation>Heat not covered</translation>
    </message>
    <message>
        <source>Viloeffekter, ingen värme</source>
        <translation>Off-mode power, no heat</translation>
    </message>
</context>
<context>
    <name>varmkalk::CalcIdentity</name>
    <message>
        <source>Beräkningsidentiteten %1 %2. Resultatfilernas namn ska gå att använda i både Linux och Windows.</source>
        <translation>The calculation identity %1 %2. The result files&apos; names must be usable in both Linux and Windows.</translation>
    </message>
</context>
<context>
    <name>varmkalk::CostDialog</name>
    <message>
        <source>&amp;Kostnad och klimat…</source>
        <translation>&amp;Cost and climate…</translation>
    </message>
</context>
<context>
    <name>varmkalk::HeatPumpDialog</name>
    <message>
        <source>medelklimat</source>
        <translation>average climate</translation>
    </message>
    <message>
        <source>kallt klimat</source>
        <translation>cold climate</translation>
    </message>
    <message>
        <source>Värmepump</source>
        <translation>Heat pump</translation>
    </message>
    <message>
        <source>En värmepump i samma hus som gaspannan: samma klimat, värmebehov, varmvatten och värmesystem. Resultatrutan visar dem sida vid sida efter nästa beräkning.</source>
        <translation>A heat pump in the same house as the gas boiler: the same climate, heat demand, hot water and heating system. The result box shows them side by side after the next calculation.</translation>
    </message>
    <message>
        <source>&amp;Visa en värmepump bredvid gaspannan</source>
        <translation>&amp;Show a heat pump beside the gas boiler</translation>
    </message>
    <message>
        <source>Värmepumpen</source>
        <translation>The heat pump</translation>
    </message>
    <message>
        <source>&amp;Typisk värmepump</source>
        <translation>&amp;Typical heat pump</translation>
    </message>
    <message>
        <source>&amp;Certifierad enhet (Heat Pump KEYMARK)</source>
        <translation>&amp;Certified unit (Heat Pump KEYMARK)</translation>
    </message>
    <message>
        <source>Annan &amp;fil…</source>
        <translation>Other &amp;file…</translation>
    </message>
    <message>
        <source>Slag</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Standardvärde: %1</source>
        <translation>Default value: %1</translation>
    </message>
    <message>
        <source>Installationen</source>
        <translation>The installation</translation>
    </message>
    <message>
        <source>Investeringen</source>
        <translation>The investment</translation>
    </message>
    <message>
        <source>&amp;Gasanslutningen avslutas (den fasta avgiften sparas)</source>
        <translation>&amp;Gas connection closed (the fixed charge is saved)</translation>
    </message>
    <message>
        <source>Värmepumpens Keymark-fil</source>
        <translation>The heat pump&apos;s Keymark file</translation>
    </message>
    <message>
        <source>Heat Pump KEYMARK-deklaration (*.csv)</source>
        <translation>Heat Pump KEYMARK declaration (*.csv)</translation>
    </message>
    <message>
        <source>En typisk värmepump har inget eget certifikat: verkningsgraden är medianen för certifierade enheter av samma slag.</source>
        <translation>A typical heat pump has no certificate of its own: its efficiency is the median of certified units of the same type.</translation>
    </message>
    <message>
        <source>Årsvärmefaktor (SCOP) enligt certifikatet och enligt modellen:</source>
        <translation>Seasonal performance factor (SCOP) according to the certificate and to the model:</translation>
    </message>
    <message>
        <source>%1, %2: %3 och %4</source>
        <translation>%1, %2: %3 and %4</translation>
    </message>
    <message>
        <source>&amp;Värmepump…</source>
        <translation>&amp;Heat pump…</translation>
    </message>
</context>
<context>
    <name>varmkalk::InputForm</name>
    <message>
        <source>Rätta indata</source>
        <translation>Correct inputs</translation>
    </message>
    <message>
        <source>&amp;Indata färdigt</source>
        <translation>&amp;Inputs done</translation>
    </message>
</context>
<context>
    <name>varmkalk::MainMenu</name>
    <message>
        <source>&amp;Ny beräkning</source>
        <translation>&amp;New calculation</translation>
    </message>
    <message>
        <source>&amp;Beräkna och visa resultat</source>
        <translation>&amp;Calculate and show results</translation>
    </message>
    <message>
        <source>&amp;Avsluta programmet</source>
        <translation>&amp;Quit the program</translation>
    </message>
    <message>
        <source>&amp;Ytterligare beräkning</source>
        <translation>&amp;Further calculation</translation>
    </message>
    <message>
        <source>&amp;Programinfo</source>
        <translation>&amp;Program info</translation>
    </message>
    <message>
        <source>&amp;Diagram</source>
        <translation>C&amp;harts</translation>
    </message>
    <message>
        <source>&amp;Rätta indata</source>
        <translation>Correct &amp;inputs</translation>
    </message>
    <message>
        <source>Året på gasräkningens villkor kan inte visas: %1</source>
        <translation>The year on the gas bill&apos;s terms cannot be shown: %1</translation>
    </message>
    <message>
        <source>Värmepumpen kan inte visas bredvid gaspannan: %1</source>
        <translation>The heat pump cannot be shown beside the gas boiler: %1</translation>
    </message>
    <message>
        <source>

En ny beräkning kan inte börja förrän styrfil.dat och resultat.dat är borttagna, eftersom beräkningsprogrammet aldrig skriver över en befintlig fil. Ta bort filerna eller gör mappen skrivbar och försök igen.</source>
        <translation>

A new calculation cannot start until styrfil.dat and resultat.dat have been deleted, because the calculation program never overwrites an existing file. Delete the files or make the folder writable and try again.</translation>
    </message>
</context>
<context>
    <name>varmkalk::MeterDialog</name>
    <message>
        <source>&amp;Anpassa</source>
        <translation>&amp;Fit</translation>
    </message>
    <message>
        <source>An&amp;vänd</source>
        <translation>&amp;Use</translation>
    </message>
    <message>
        <source>&amp;Anpassa till mätaren…</source>
        <translation>&amp;Fit to the meter…</translation>
    </message>
</context>
<context>
    <name>varmkalk::SaveQuestionForm</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nej</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>varmkalk::SweepWindow</name>
    <message>
        <source>VARMKALK - Känslighetsanalys</source>
        <translation>VARMKALK - Sensitivity analysis</translation>
    </message>
    <message>
        <source> – bara för modulerande brännare</source>
        <translation> – only for modulating burners</translation>
    </message>
    <message>
        <source>&amp;Indata som varieras:</source>
        <translation>&amp;Input to vary:</translation>
    </message>
    <message>
        <source>&amp;Från:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>&amp;Till:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Antal &amp;punkter:</source>
        <translation>Number of &amp;points:</translation>
    </message>
    <message>
        <source>&amp;Beräkna</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>&amp;Avbryt</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>Tabellen som CSV-fil…</source>
        <translation>Table as CSV file…</translation>
    </message>
    <message>
        <source>Diagrammet som PNG-bild…</source>
        <translation>Chart as PNG image…</translation>
    </message>
    <message>
        <source>Diagrammet som PDF…</source>
        <translation>Chart as PDF…</translation>
    </message>
    <message>
        <source>&amp;Exportera…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>&amp;Stäng</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Från</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Beräknar %1 punkter …</source>
        <translation>Calculating %1 points …</translation>
    </message>
    <message>
        <source>%1 punkter beräknade på %2 ms.</source>
        <translation>%1 points calculated in %2 ms.</translation>
    </message>
    <message>
        <source>Värmepumpen visas inte: %1</source>
        <translation>Heat pump not shown: %1</translation>
    </message>
    <message>
        <source>Gaspannans och värmepumpens kostnader möts vid %1 %2.</source>
        <translation>The gas boiler&apos;s and the heat pump&apos;s costs are equal at %1 %2.</translation>
    </message>
    <message>
        <source>Beräkningen avbröts. Inga värden visas; tryck på Beräkna för att börja om.</source>
        <translation>The calculation was cancelled. No values are shown; press Calculate to start again.</translation>
    </message>
    <message>
        <source>Ingen beräkning visas</source>
        <translation>No calculation shown</translation>
    </message>
    <message>
        <source>Spara tabellen som CSV-fil</source>
        <translation>Save the table as a CSV file</translation>
    </message>
    <message>
        <source>CSV-fil (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Spara diagrammet som PNG-bild</source>
        <translation>Save the chart as a PNG image</translation>
    </message>
    <message>
        <source>PNG-bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Spara diagrammet som PDF</source>
        <translation>Save the chart as PDF</translation>
    </message>
    <message>
        <source>PDF-dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Felaktigt värde</source>
        <translation>Invalid value</translation>
    </message>
</context>
<context>
    <name>varmkalk::core</name>
    <message>
        <source>Kvot övre/undre värmevärde</source>
        <translation>Ratio of gross to net calorific value</translation>
    </message>
    <message>
        <source>modellens naturgas: övre värmevärde genom undre</source>
        <translation>the model&apos;s natural gas: gross calorific value divided by net</translation>
    </message>
    <message>
        <source>Gasens energi per m³</source>
        <translation>Energy of the gas per m³</translation>
    </message>
    <message>
        <source>kWh/m³</source>
        <translation>kWh/m³</translation>
    </message>
    <message>
        <source>modellens naturgas: övre värmevärde per normal m³</source>
        <translation>the model&apos;s natural gas: gross calorific value per normal m³</translation>
    </message>
    <message>
        <source>Gaspris, allt inräknat</source>
        <translation>Gas price, everything included</translation>
    </message>
    <message>
        <source>kr/kWh</source>
        <translation>SEK/kWh</translation>
    </message>
    <message>
        <source>ett ungefärligt pris för en villakund 2024</source>
        <translation>an approximate price for a house customer in 2024</translation>
    </message>
    <message>
        <source>Fast avgift</source>
        <translation>Fixed charge</translation>
    </message>
    <message>
        <source>kr/år</source>
        <translation>SEK/year</translation>
    </message>
    <message>
        <source>en ungefärlig fast avgift för en villakund 2024</source>
        <translation>an approximate fixed charge for a house customer in 2024</translation>
    </message>
    <message>
        <source>Elpris</source>
        <translation>Electricity price</translation>
    </message>
    <message>
        <source>ett ungefärligt pris för en villakund 2024, allt inräknat</source>
        <translation>an approximate price for a house customer in 2024, everything included</translation>
    </message>
    <message>
        <source>Gasens koldioxid</source>
        <translation>Carbon dioxide of the gas</translation>
    </message>
    <message>
        <source>kg/kWh</source>
        <translation>kg/kWh</translation>
    </message>
    <message>
        <source>modellens naturgas: kolet i gasen per kWh övre värmevärde</source>
        <translation>the model&apos;s natural gas: the carbon in the gas per kWh of gross calorific value</translation>
    </message>
    <message>
        <source>Elens koldioxid</source>
        <translation>Carbon dioxide of the electricity</translation>
    </message>
    <message>
        <source>nordisk elmix med import och export, IVL för SMED/Naturvårdsverket 2021</source>
        <translation>Nordic electricity mix with imports and exports, IVL for SMED/Naturvårdsverket 2021</translation>
    </message>
    <message>
        <source>El</source>
        <translation>Electricity</translation>
    </message>
    <message>
        <source>värmepump, elpatron och cirkulationspump</source>
        <translation>heat pump, backup heater and circulation pump</translation>
    </message>
    <message>
        <source>Kostnad för elen</source>
        <translation>Cost of the electricity</translation>
    </message>
    <message>
        <source>Kostnad totalt</source>
        <translation>Total cost</translation>
    </message>
    <message>
        <source>Koldioxid</source>
        <translation>Carbon dioxide</translation>
    </message>
    <message>
        <source>kg/år</source>
        <translation>kg/year</translation>
    </message>
    <message>
        <source>Gaspanna</source>
        <translation>Gas boiler</translation>
    </message>
    <message>
        <source>Värmepump</source>
        <translation>Heat pump</translation>
    </message>
    <message>
        <source>Investering</source>
        <translation>Investment</translation>
    </message>
    <message>
        <source>kr</source>
        <translation>SEK</translation>
    </message>
    <message>
        <source>ingen investering angiven</source>
        <translation>no investment given</translation>
    </message>
    <message>
        <source>Undviken pannkostnad</source>
        <translation>Avoided boiler cost</translation>
    </message>
    <message>
        <source>inget pannbyte undviks</source>
        <translation>no boiler replacement avoided</translation>
    </message>
    <message>
        <source>Dag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>nr</source>
        <translation>no.</translation>
    </message>
    <message>
        <source>Utetemperatur</source>
        <translation>Outdoor temperature</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Framledningstemperatur</source>
        <translation>Supply temperature</translation>
    </message>
    <message>
        <source>Returtemperatur</source>
        <translation>Return temperature</translation>
    </message>
    <message>
        <source>Värmebehov</source>
        <translation>Heat demand</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Gångtid</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>andel av dygnet</source>
        <translation>share of the day</translation>
    </message>
    <message>
        <source>Dygnsverkningsgrad</source>
        <translation>Daily efficiency</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Konvektionsförlust</source>
        <translation>Convection loss</translation>
    </message>
    <message>
        <source>Stilleståndsförlust</source>
        <translation>Standby loss</translation>
    </message>
    <message>
        <source>Avgasförlust</source>
        <translation>Flue gas loss</translation>
    </message>
    <message>
        <source>Avgastemperatur</source>
        <translation>Flue gas temperature</translation>
    </message>
    <message>
        <source>Förbränningsverkningsgrad</source>
        <translation>Combustion efficiency</translation>
    </message>
    <message>
        <source>andel</source>
        <translation>fraction</translation>
    </message>
    <message>
        <source>Lägsta temperatur till pannan</source>
        <translation>Lowest temperature to the boiler</translation>
    </message>
    <message>
        <source>Brännarens maxeffekt</source>
        <translation>Burner max output</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>Brännarens mineffekt</source>
        <translation>Burner min output</translation>
    </message>
    <message>
        <source>Luftöverskott</source>
        <translation>Excess air</translation>
    </message>
    <message>
        <source>Pilotflamma</source>
        <translation>Pilot flame</translation>
    </message>
    <message>
        <source>Avgastemperatur, hög</source>
        <translation>Flue gas temperature, high</translation>
    </message>
    <message>
        <source>Avgastemperatur, låg</source>
        <translation>Flue gas temperature, low</translation>
    </message>
    <message>
        <source>Konvektionsförlust, konstant</source>
        <translation>Convection loss, constant</translation>
    </message>
    <message>
        <source>W/K^1,3</source>
        <translation>W/K^1.3</translation>
    </message>
    <message>
        <source>Stilleståndsförlust, konstant</source>
        <translation>Standby loss, constant</translation>
    </message>
    <message>
        <source>W/K^n</source>
        <translation>W/K^n</translation>
    </message>
    <message>
        <source>Stilleståndsförlust, exponent</source>
        <translation>Standby loss, exponent</translation>
    </message>
    <message>
        <source>Husets maximala uppvärmningsbehov</source>
        <translation>Design heating demand of the house</translation>
    </message>
    <message>
        <source>Inomhustemperatur</source>
        <translation>Indoor temperature</translation>
    </message>
    <message>
        <source>Årligt varmvattenbehov</source>
        <translation>Annual hot water demand</translation>
    </message>
    <message>
        <source>kWh/år</source>
        <translation>kWh/year</translation>
    </message>
    <message>
        <source>Beredarens värmeförlust</source>
        <translation>Heater heat loss</translation>
    </message>
    <message>
        <source>kWh/dag</source>
        <translation>kWh/day</translation>
    </message>
    <message>
        <source>Cirkulationspumpens eleffekt</source>
        <translation>Circulation pump electric power</translation>
    </message>
    <message>
        <source>Framtemperatur, hög</source>
        <translation>Supply temperature, high</translation>
    </message>
    <message>
        <source>Returtemperatur, hög</source>
        <translation>Return temperature, high</translation>
    </message>
    <message>
        <source>Framtemperatur, låg</source>
        <translation>Supply temperature, low</translation>
    </message>
    <message>
        <source>Returtemperatur, låg</source>
        <translation>Return temperature, low</translation>
    </message>
    <message>
        <source>Cirkulationspumpens verkningsgrad</source>
        <translation>Circulation pump efficiency</translation>
    </message>
    <message>
        <source>Elpatronens effekt</source>
        <translation>Backup heater output</translation>
    </message>
    <message>
        <source>den elpatron som svenska värmepumpars innedelar och varmvattenberedare vanligen har</source>
        <translation>the backup heater that the indoor units and hot water heaters of Swedish heat pumps usually have</translation>
    </message>
    <message>
        <source>Varmvattnets temperatur</source>
        <translation>Hot water temperature</translation>
    </message>
    <message>
        <source>varmt nog mot legionella med den veckovisa förhöjning de flesta värmepumpar gör</source>
        <translation>hot enough against legionella with the weekly boost most heat pumps make</translation>
    </message>
    <message>
        <source>Köldbärarens temperatur</source>
        <translation>Brine temperature</translation>
    </message>
    <message>
        <source>borrhålets medeltemperatur under en eldningssäsong, som certifikatens B0-punkt</source>
        <translation>the mean temperature of the borehole over a heating season, like the B0 point of the certificates</translation>
    </message>
    <message>
        <source>Gas enligt gasräkningen</source>
        <translation>Gas according to the gas bill</translation>
    </message>
    <message>
        <source>övre värmevärde</source>
        <translation>gross calorific value</translation>
    </message>
    <message>
        <source>m³/år</source>
        <translation>m³/year</translation>
    </message>
    <message>
        <source>Varmvatten och pannförluster, dygn utan värme</source>
        <translation>Hot water and boiler losses, days without heating</translation>
    </message>
    <message>
        <source>Kostnad för gasen</source>
        <translation>Cost of the gas</translation>
    </message>
    <message>
        <source>Cirkulationspumpens el</source>
        <translation>Circulation pump electricity</translation>
    </message>
    <message>
        <source>Årsverkningsgrad</source>
        <translation>Annual efficiency</translation>
    </message>
    <message>
        <source>Årsvärmefaktor</source>
        <translation>Seasonal performance factor</translation>
    </message>
    <message>
        <source>Elpatronens värme</source>
        <translation>Backup heater heat</translation>
    </message>
    <message>
        <source>Dygn med elpatron</source>
        <translation>Days with backup heater</translation>
    </message>
    <message>
        <source>dygn</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Värme som inte täcks</source>
        <translation>Heat not covered</translation>
    </message>
    <message>
        <source>Balanstemperatur</source>
        <translation>Balance temperature</translation>
    </message>
    <message>
        <source>Besparing med värmepumpen</source>
        <translation>Saving with the heat pump</translation>
    </message>
    <message>
        <source>Minskad koldioxid</source>
        <translation>Carbon dioxide reduction</translation>
    </message>
    <message>
        <source>- Årsverkningsgrad: </source>
        <translation>- Annual efficiency: </translation>
    </message>
    <message>
        <source>- Årsverkningsgrad (exkl. cirkpump): </source>
        <translation>- Annual efficiency (excl. circ. pump): </translation>
    </message>
    <message>
        <source>- Årligt nettoenergibehov: </source>
        <translation>- Annual net energy demand: </translation>
    </message>
    <message>
        <source>- Årligt bruttoenergibehov: </source>
        <translation>- Annual gross energy demand: </translation>
    </message>
    <message>
        <source>- Årliga konvektionsförluster: </source>
        <translation>- Annual convection losses: </translation>
    </message>
    <message>
        <source>- Årliga stilleståndsförluster: </source>
        <translation>- Annual standby losses: </translation>
    </message>
    <message>
        <source>- Årliga avgasförluster: </source>
        <translation>- Annual flue gas losses: </translation>
    </message>
    <message>
        <source>- Pilotlågeenergin: </source>
        <translation>- Pilot flame energy: </translation>
    </message>
    <message>
        <source>- Cirkulationspumpens elanvändning: </source>
        <translation>- Circulation pump electricity use: </translation>
    </message>
    <message>
        <source>- Varmvattenbehov: </source>
        <translation>- Hot water demand: </translation>
    </message>
    <message>
        <source>- Beredarförlust: </source>
        <translation>- Heater loss: </translation>
    </message>
    <message>
        <source>- Resultatfil (rådata): </source>
        <translation>- Result file (raw data): </translation>
    </message>
    <message>
        <source>- Resultatfil (denna fil): </source>
        <translation>- Result file (this file): </translation>
    </message>
    <message>
        <source>- Resultatfil (cirkpump): </source>
        <translation>- Result file (circ. pump): </translation>
    </message>
    <message>
        <source>- Brännarens maxeffekt: </source>
        <translation>- Burner max output: </translation>
    </message>
    <message>
        <source>- Brännarens mineffekt: </source>
        <translation>- Burner min output: </translation>
    </message>
    <message>
        <source>- Lufttalet vid förbränningen är </source>
        <translation>- Combustion air ratio </translation>
    </message>
    <message>
        <source>- Pilotlågeeffekten är </source>
        <translation>- Pilot flame power </translation>
    </message>
    <message>
        <source>- Konstant för konvektionsförluster </source>
        <translation>- Convection loss constant </translation>
    </message>
    <message>
        <source>- Konstant för stilleståndsförluster </source>
        <translation>- Standby loss constant </translation>
    </message>
    <message>
        <source>- Exponent för stilleståndsförluster </source>
        <translation>- Standby loss exponent </translation>
    </message>
    <message>
        <source>- Byggnadens uppvärmningsbehov vid LUT är </source>
        <translation>- Heating demand of the building at DOT </translation>
    </message>
    <message>
        <source>- Inomhustemperaturen är </source>
        <translation>- Indoor temperature </translation>
    </message>
    <message>
        <source>- Lägsta tillåtna returtemp. till pannan är </source>
        <translation>- Lowest permitted return temp. to the boiler </translation>
    </message>
    <message>
        <source>- Cirkulationspumpens eleffekt är </source>
        <translation>- Circulation pump electric power </translation>
    </message>
    <message>
        <source>- Cirkulationspumpens verkningsgrad är </source>
        <translation>- Circulation pump efficiency </translation>
    </message>
    <message>
        <source>- Årligt varmvattenbehov är </source>
        <translation>- Annual hot water demand </translation>
    </message>
    <message>
        <source>- Varmvattenberedarens dagliga värmeförlust är </source>
        <translation>- Daily heat loss of the hot water heater </translation>
    </message>
    <message>
        <source>- Avgastemperatur vid </source>
        <translation>- Flue gas temperature at </translation>
    </message>
    <message>
        <source>radiatortemperaturer: </source>
        <translation>radiator temperatures: </translation>
    </message>
    <message>
        <source>Värmeeffekt vid märkpunkten</source>
        <translation>Heat output at the rating point</translation>
    </message>
    <message>
        <source>en luft/vattenvärmepump för ett hus med formulärets standardvärden</source>
        <translation>an air-to-water heat pump for a house with the form&apos;s default values</translation>
    </message>
    <message>
        <source>- Dimensionerande utetemperatur</source>
        <translation>- Design outdoor temperature</translation>
    </message>
</context>
</TS>
