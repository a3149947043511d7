<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kwintel : de spelregels</source>
        <translation>Kwintel : the rules</translation>
    </message>
</context>
<context>
    <name>ImportedLayouts</name>
    <message>
        <source>er staan geen blokjes in</source>
        <translation>it holds no tiles</translation>
    </message>
    <message>
        <source>meer dan vijf lagen</source>
        <translation>more than five layers</translation>
    </message>
    <message>
        <source>een laag onder de onderste</source>
        <translation>a layer below the lowest</translation>
    </message>
    <message>
        <source>meer dan 144 blokjes (%1)</source>
        <translation>more than 144 tiles (%1)</translation>
    </message>
    <message>
        <source>een oneven aantal blokjes (%1)</source>
        <translation>an odd number of tiles (%1)</translation>
    </message>
    <message>
        <source>twee blokjes op dezelfde plaats</source>
        <translation>two tiles in the same place</translation>
    </message>
    <message>
        <source>breder dan het speelveld</source>
        <translation>wider than the playing field</translation>
    </message>
    <message>
        <source>hoger dan het speelveld</source>
        <translation>taller than the playing field</translation>
    </message>
    <message>
        <source>het bestand kan niet gelezen worden</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>het bestand is groter dan %1 kB</source>
        <translation>the file is larger than %1 kB</translation>
    </message>
    <message>
        <source>een blokje zonder %1</source>
        <translation>a tile without %1</translation>
    </message>
    <message>
        <source>ongeldige waarde %1=&quot;%2&quot;</source>
        <translation>invalid value %1=&quot;%2&quot;</translation>
    </message>
    <message>
        <source>een blokje op een plaats tussen twee halve blokjes</source>
        <translation>a tile at a place between two half tiles</translation>
    </message>
    <message>
        <source>een laag tussen twee lagen</source>
        <translation>a layer between two layers</translation>
    </message>
    <message>
        <source>onleesbare opmaak bij teken %1</source>
        <translation>unreadable markup at character %1</translation>
    </message>
    <message>
        <source>de laatste opstelling is niet afgesloten</source>
        <translation>the last layout is not closed</translation>
    </message>
    <message>
        <source>geen opstelling in een bekend formaat</source>
        <translation>not a layout in a known format</translation>
    </message>
    <message>
        <source>regel %1 is geen rij van blokjes</source>
        <translation>line %1 is not a row of tiles</translation>
    </message>
    <message>
        <source>ongeldige afmetingen</source>
        <translation>invalid dimensions</translation>
    </message>
    <message>
        <source>meer rijen dan de afmetingen toelaten</source>
        <translation>more rows than the dimensions allow</translation>
    </message>
    <message>
        <source>een rij is breder dan de afmetingen toelaten</source>
        <translation>a row is wider than the dimensions allow</translation>
    </message>
    <message>
        <source>een blokje buiten zijn laag op regel %1 van het rooster</source>
        <translation>a tile outside its layer on line %1 of the grid</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Het opstellingsbestand &quot;%1&quot; kan niet gelezen worden.</source>
        <translation>The layout file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Het opstellingsbestand &quot;%1&quot; is beschadigd: de derde regel telt %2 tekens in plaats van 3400.</source>
        <translation>The layout file &quot;%1&quot; is damaged: the third line has %2 characters instead of 3400.</translation>
    </message>
    <message>
        <source>Het opstellingsbestand &quot;%1&quot; is beschadigd: teken %2 van de derde regel is geen cijfer.</source>
        <translation>The layout file &quot;%1&quot; is damaged: character %2 of the third line is not a digit.</translation>
    </message>
    <message>
        <source>Het opstellingsbestand &quot;%1&quot; is beschadigd: het blokje op teken %2 (kolom %3, rij %4) valt buiten het speelveld.</source>
        <translation>The layout file &quot;%1&quot; is damaged: the tile at character %2 (column %3, row %4) lies outside the playing field.</translation>
    </message>
    <message>
        <source>Het opstellingsbestand &quot;%1&quot; is beschadigd: de derde regel bevat geen enkel blokje (1).</source>
        <translation>The layout file &quot;%1&quot; is damaged: the third line holds not a single tile (1).</translation>
    </message>
    <message>
        <source>Het opstellingsbestand &quot;%1&quot; is beschadigd: de eerste regel telt meer dan %2 tekens.</source>
        <translation>The layout file &quot;%1&quot; is damaged: the first line has more than %2 characters.</translation>
    </message>
    <message>
        <source>Het opstellingsbestand &quot;%1&quot; is beschadigd: de naam op de tweede regel telt meer dan %2 tekens.</source>
        <translation>The layout file &quot;%1&quot; is damaged: the name on the second line has more than %2 characters.</translation>
    </message>
    <message>
        <source>Het opstellingsbestand &quot;%1&quot; is onvolledig: het telt %2 regel(s) in plaats van 3.</source>
        <translation>The layout file &quot;%1&quot; is incomplete: it has %2 line(s) instead of 3.</translation>
    </message>
</context>
<context>
    <name>PlayField</name>
    <message>
        <source>Teken</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Bamboe</source>
        <translation>Bamboo</translation>
    </message>
    <message>
        <source>Kring</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Bloem</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>Seizoen</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Draak</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Kaart</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>%1, laag %2, vrij</source>
        <translation>%1, layer %2, free</translation>
    </message>
    <message>
        <source>%1, laag %2, niet vrij</source>
        <translation>%1, layer %2, not free</translation>
    </message>
    <message>
        <source>tip (hint)</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>Speelveld</source>
        <translation>Play field</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>frmBlokjes</name>
    <message>
        <source>[van elk blokje %1 stuks]</source>
        <translation>[%1 of each tile]</translation>
    </message>
    <message>
        <source>Tekens</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>Bamboe</source>
        <translation>Bamboo</translation>
    </message>
    <message>
        <source>Kringen</source>
        <translation>Circles</translation>
    </message>
    <message>
        <source>Bloemen</source>
        <translation>Flowers</translation>
    </message>
    <message>
        <source>Seizoenen</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>Winden</source>
        <translation>Winds</translation>
    </message>
    <message>
        <source>Draken</source>
        <translation>Dragons</translation>
    </message>
    <message>
        <source>  KWINTEL  :  VERDELING  VAN  DE  BLOKJES</source>
        <translation>  KWINTEL  :  THE  TILES  OF  THE  DECK</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <source>  TORVELA</source>
        <translation>  TORVELA</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !</source>
        <translation>Was it worth your while ?                  Great !                Thank you for playing and ...          see you next time !</translation>
    </message>
    <message>
        <source>Bedankt. </source>
        <translation>Thank you. </translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <source>Kwintel is freeware: je mag het spel gratis gebruiken, zo vaak en zo lang als je wilt, thuis, op school of op het werk.

1. Kopiëren en doorgeven mag. Geef het spel dan altijd helemaal door, met alle bestanden en met deze overeenkomst, en vraag er geen geld voor.

2. Het spel verkopen, verhuren of als deel van een betaald pakket verspreiden mag alleen met de schriftelijke toestemming van Torvela Spellen.

3. Je mag eigen opstellingen, achtergronden, blokjessets en muziekjes maken en in de mappen van het spel zetten. Wat je zelf maakt, blijft van jou.

4. Verander het programma zelf niet en geef geen veranderde versie door onder de naam Kwintel of Torvela.

5. Het spel wordt gegeven zoals het is. We hebben het met zorg gemaakt en getest, maar we kunnen niet beloven dat het op elke computer foutloos werkt. Torvela Spellen is niet aansprakelijk voor schade die door het gebruik van het spel zou ontstaan.

6. Het spel verzamelt geen gegevens over jou en stuurt niets over het internet. Je instellingen en scores blijven in de map Data bij het spel.

Vragen, ideeën of een fout gevonden? Stuur ons een e-mail: we lezen alles en antwoorden graag.

Veel speelplezier!</source>
        <translation>Kwintel is freeware: you may use the game for free, as often and as long as you like, at home, at school or at work.

1. Copying and passing it on is allowed. Always pass the whole game on, with all its files and with this agreement, and ask no money for it.

2. Selling or renting the game, or spreading it as part of a paid package, is allowed only with the written permission of Torvela Spellen.

3. You may make your own layouts, backgrounds, tile sets and tunes and put them in the folders of the game. What you make yourself stays yours.

4. Do not change the program itself, and do not pass on a changed version under the name Kwintel or Torvela.

5. The game is given as it is. We made and tested it with care, but we cannot promise that it works without fault on every computer. Torvela Spellen is not liable for damage that the use of the game might cause.

6. The game collects no data about you and sends nothing over the internet. Your settings and scores stay in the folder Data of the game.

Questions, ideas or found a fault? Send us an e-mail: we read everything and are glad to answer.

Have fun playing!</translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>LICENCE AGREEMENT</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>I have read the agreement and I &amp;agree</translation>
    </message>
    <message>
        <source>spelletjes om rustig van te genieten</source>
        <translation>little games to enjoy at your ease</translation>
    </message>
</context>
<context>
    <name>frmIntro</name>
    <message>
        <source>Versie 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source> Welkom bij &quot;Kwintel&quot;, het blokjesspel van Torvela.</source>
        <translation> Welcome to &quot;Kwintel&quot;, the tile game by Torvela.</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO TALVOR&quot; VOOR MEER UITLEG.</source>
        <translation>IN THE NEXT SCREEN, CLICK &quot;ABOUT TALVOR&quot; IN THE MENU FOR MORE INFORMATION.</translation>
    </message>
    <message>
        <source>Met dank aan iedereen die Kwintel heeft getest en gespeeld.</source>
        <translation>With thanks to everyone who has tested and played Kwintel.</translation>
    </message>
</context>
<context>
    <name>frmKwintel</name>
    <message>
        <source>   TORVELA  :  KWINTEL</source>
        <translation>   TORVELA  :  KWINTEL</translation>
    </message>
    <message>
        <source>Ga verder</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Aantal blokjes</source>
        <translation>Tiles
left</translation>
    </message>
    <message>
        <source>Aantal zetten</source>
        <translation>Moves
made</translation>
    </message>
    <message>
        <source>kies een &apos;Nieuw spel&apos; in het Menu</source>
        <translation>choose a &apos;New game&apos; in the Menu</translation>
    </message>
    <message>
        <source>De tijd</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>even pauzeren ...</source>
        <translation>taking a break ...</translation>
    </message>
    <message>
        <source>Aantal kansen</source>
        <translation>Chances
left</translation>
    </message>
    <message>
        <source>De laatste zet ongedaan maken</source>
        <translation>Undo the last move</translation>
    </message>
    <message>
        <source>Cijfers en letters op de blokjes tonen</source>
        <translation>Show the numbers and letters on the tiles</translation>
    </message>
    <message>
        <source>Tip (hint) voor een mogelijke zet weergeven</source>
        <translation>Show a tip (hint) for a possible move</translation>
    </message>
    <message>
        <source>Even pauzeren</source>
        <translation>Take a break</translation>
    </message>
    <message>
        <source>De spelregels (HELP) weergeven</source>
        <translation>Show the rules of the game (HELP)</translation>
    </message>
    <message>
        <source>De hoogste scores tonen</source>
        <translation>Show the high scores</translation>
    </message>
    <message>
        <source>Menu : dit spel gebruiken</source>
        <translation>Menu : play this game</translation>
    </message>
    <message>
        <source>Nieuw spel</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Kwintel Gewoon</source>
        <translation>Kwintel Gewoon</translation>
    </message>
    <message>
        <source>Kwintel Tijdslimiet</source>
        <translation>Kwintel Tijdslimiet</translation>
    </message>
    <message>
        <source>10 kansen</source>
        <translation>10 chances</translation>
    </message>
    <message>
        <source>20 kansen</source>
        <translation>20 chances</translation>
    </message>
    <message>
        <source>30 kansen</source>
        <translation>30 chances</translation>
    </message>
    <message>
        <source>50 kansen</source>
        <translation>50 chances</translation>
    </message>
    <message>
        <source>Geheugenspelletje</source>
        <translation>Memory game</translation>
    </message>
    <message>
        <source>Gemakkelijk</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Moeilijk</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Kies een .....</source>
        <translation>Choose a .....</translation>
    </message>
    <message>
        <source>Achtergrond</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Opstelling</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Opstelling maken</source>
        <translation>Make a layout</translation>
    </message>
    <message>
        <source>Set blokjes</source>
        <translation>Tile set</translation>
    </message>
    <message>
        <source>Blokjes tonen</source>
        <translation>Show the tiles</translation>
    </message>
    <message>
        <source>Muziekje</source>
        <translation>Tune</translation>
    </message>
    <message>
        <source>Willekeurig kiezen muziek</source>
        <translation>Random choice of tune</translation>
    </message>
    <message>
        <source>Kleur selectie</source>
        <translation>Selection colour</translation>
    </message>
    <message>
        <source>Geen</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Rood</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Groen</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blauw</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>In / uitschakelen ...</source>
        <translation>Switch on / off ...</translation>
    </message>
    <message>
        <source>Muziek achtergrond</source>
        <translation>Background music</translation>
    </message>
    <message>
        <source>Openingsmuziek</source>
        <translation>Opening music</translation>
    </message>
    <message>
        <source>Geluidseffecten</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>Winbaarheid tonen</source>
        <translation>Show winnability</translation>
    </message>
    <message>
        <source>Zet ongedaan maken</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Zet opnieuw doen</source>
        <translation>Redo move</translation>
    </message>
    <message>
        <source>Terug naar winbare stand</source>
        <translation>Back to a winnable position</translation>
    </message>
    <message>
        <source>Zelfde spel opnieuw</source>
        <translation>Same game again</translation>
    </message>
    <message>
        <source>Tip (hint) weergeven</source>
        <translation>Show a tip (hint)</translation>
    </message>
    <message>
        <source>Cijfers en letters tonen</source>
        <translation>Show numbers and letters</translation>
    </message>
    <message>
        <source>De hoogste scores</source>
        <translation>The high scores</translation>
    </message>
    <message>
        <source>De spelregels (HELP)</source>
        <translation>The rules (HELP)</translation>
    </message>
    <message>
        <source>Over TALVOR</source>
        <translation>About TALVOR</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Er zijn geen zetten meer mogelijk !</source>
        <translation>There are no moves left !</translation>
    </message>
    <message>
        <source>SPEL UIT !</source>
        <translation>GAME OVER !</translation>
    </message>
    <message>
        <source>Er is geen tip mogelijk.</source>
        <translation>There is no tip to give.</translation>
    </message>
    <message>
        <source>TIP (HINT)</source>
        <translation>HINT</translation>
    </message>
    <message>
        <source>Je aantal kansen is opgebruikt !.</source>
        <translation>You have used up all your chances !</translation>
    </message>
    <message>
        <source>OEPS ! HET SPEL IS UIT !</source>
        <translation>OOPS ! THE GAME IS OVER !</translation>
    </message>
    <message>
        <source>De map &quot;%1&quot; bestaat niet.</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Het scorebestand &quot;%1&quot; kan niet geschreven worden.</source>
        <translation>The score file &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
De scores worden niet bewaard; het spel gaat gewoon verder.</source>
        <translation><byte value="xd"/>
The scores are not saved; the game simply goes on.</translation>
    </message>
    <message>
        <source>SCORES NIET BEWAARD !</source>
        <translation>SCORES NOT SAVED !</translation>
    </message>
    <message>
        <source>SYSTEEMVEREISTEN KWINTEL</source>
        <translation>KWINTEL SYSTEM REQUIREMENTS</translation>
    </message>
    <message>
        <source>Dit spel wordt best gespeeld op een Pentium III (en hoger).<byte value="xd"/>
Een videokaart met (Direct)3D-versnelling en 12MB RAM<byte value="xd"/>
en een resolutie van (minimaal) 1024x768 worden aangeraden.</source>
        <translation>This game is best played on a Pentium III (or higher).<byte value="xd"/>
A video card with (Direct)3D acceleration and 12MB RAM<byte value="xd"/>
and a resolution of (at least) 1024x768 are advised.</translation>
    </message>
    <message>
        <source>De instellingen konden niet bewaard worden in het bestand Parameters.prm.<byte value="xd"/>
Het spel gaat gewoon verder; de gekozen instellingen gelden tot het spel gestopt wordt.</source>
        <translation>The settings could not be saved in the file Parameters.prm.<byte value="xd"/>
The game simply goes on; the chosen settings hold until the game is stopped.</translation>
    </message>
    <message>
        <source>EVEN OPLETTEN.</source>
        <translation>ATTENTION PLEASE.</translation>
    </message>
    <message>
        <source>Winbaar</source>
        <translation>Winnable</translation>
    </message>
    <message>
        <source>Niet meer winbaar</source>
        <translation>No longer winnable</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <translation>OOPS ! AN ERROR !</translation>
    </message>
    <message>
        <source>Genummerd spel ...</source>
        <translation>Numbered game ...</translation>
    </message>
    <message>
        <source>Statistieken</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>spel</source>
        <translation>game</translation>
    </message>
    <message>
        <source>Geen enkele blokjesset kan geladen worden: de map &quot;Beeld4&quot; bevat geen leesbare afbeelding.<byte value="xd"/>
Zonder blokjes kan er geen spel gestart worden.</source>
        <translation>No tile set can be loaded: the folder &quot;Beeld4&quot; holds no readable picture.<byte value="xd"/>
Without tiles no game can be started.</translation>
    </message>
    <message>
        <source>Tip houdt het spel winbaar</source>
        <translation>Hint keeps the game winnable</translation>
    </message>
    <message>
        <source>Oplossing tonen</source>
        <translation>Show the solution</translation>
    </message>
    <message>
        <source>Schudden</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Er is geen winbare schikking gevonden.</source>
        <translation>No winnable arrangement was found.</translation>
    </message>
    <message>
        <source>SCHUDDEN</source>
        <translation>SHUFFLE</translation>
    </message>
    <message>
        <source>De opstelling &quot;%1&quot; werd niet meer gevonden.</source>
        <translation>The layout &quot;%1&quot; could no longer be found.</translation>
    </message>
    <message>
        <source>opstelling niet gelezen: %1</source>
        <translation>layout not read: %1</translation>
    </message>
    <message>
        <source>Welk spel? Geef het nummer (1 tot 2147483647):</source>
        <translation>Which game? Give its number (1 to 2147483647):</translation>
    </message>
    <message>
        <source>GENUMMERD SPEL</source>
        <translation>NUMBERED GAME</translation>
    </message>
    <message>
        <source>Een spelnummer is een getal van 1 tot 2147483647.</source>
        <translation>A game number is a number from 1 to 2147483647.</translation>
    </message>
    <message>
        <source>HET VORIGE SPEL</source>
        <translation>THE PREVIOUS GAME</translation>
    </message>
    <message>
        <source>Het bewaarde spel is beschadigd en kan niet voortgezet worden.</source>
        <translation>The kept game is damaged and cannot be continued.</translation>
    </message>
    <message>
        <source>Het opstellingsbestand &quot;%1&quot; van het vorige spel is er niet meer.</source>
        <translation>The layout file &quot;%1&quot; of the previous game is no longer there.</translation>
    </message>
    <message>
        <source>Het opstellingsbestand &quot;%1&quot; is veranderd sinds het vorige spel.</source>
        <translation>The layout file &quot;%1&quot; has changed since the previous game.</translation>
    </message>
    <message>
        <source>Het bestand is opzij gezet als &quot;%1&quot;.</source>
        <translation>The file has been set aside as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Het bestand kon niet opzij gezet worden en blijft staan.</source>
        <translation>The file could not be set aside and stays where it is.</translation>
    </message>
    <message>
        <source>Het vorige spel voortzetten?</source>
        <translation>Continue the previous game?</translation>
    </message>
</context>
<context>
    <name>frmOpstelling</name>
    <message>
        <source>Het bestand werd niet gevonden ! Kies een ander.</source>
        <translation>The file was not found ! Choose another one.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <translation>OOPS ! AN ERROR !</translation>
    </message>
    <message>
        <source>Deze opstelling werd niet meer gevonden.</source>
        <translation>This layout could no longer be found.</translation>
    </message>
    <message>
        <source>  KWINTEL  :  EEN OPSTELLING KIEZEN</source>
        <translation>  KWINTEL  :  CHOOSE A LAYOUT</translation>
    </message>
    <message>
        <source>kiezen met huidige achtergrond</source>
        <translation>choose with current background</translation>
    </message>
    <message>
        <source>Aantal blokjes</source>
        <translation>Number of tiles</translation>
    </message>
    <message>
        <source>Vrije blokjes</source>
        <translation>Free tiles</translation>
    </message>
    <message>
        <source>Kiezen</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>kies daarna een &apos;Nieuw spel&apos; in het Menu</source>
        <translation>then choose a &apos;New game&apos; in the Menu</translation>
    </message>
    <message>
        <source>Opstellingen</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>zoeken</source>
        <translation>search</translation>
    </message>
    <message>
        <source>Opstelling zoeken</source>
        <translation>Search a layout</translation>
    </message>
    <message>
        <source>%1 opstelling kon niet gelezen worden</source>
        <translation>%1 layout could not be read</translation>
    </message>
    <message>
        <source>%1 opstellingen konden niet gelezen worden</source>
        <translation>%1 layouts could not be read</translation>
    </message>
    <message>
        <source>Waarom ?</source>
        <translation>Why ?</translation>
    </message>
    <message>
        <source>NIET GELEZEN OPSTELLINGEN</source>
        <translation>LAYOUTS NOT READ</translation>
    </message>
</context>
<context>
    <name>frmOpstellingMaken</name>
    <message>
        <source>  KWINTEL  :  EEN OPSTELLING MAKEN</source>
        <translation>  KWINTEL  :  MAKE A LAYOUT</translation>
    </message>
    <message>
        <source>Ongedaan maken</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Laag %1: %2   </source>
        <translation>Layer %1: %2   </translation>
    </message>
    <message>
        <source>Totaal: %1 blokjes</source>
        <translation>Total: %1 tiles</translation>
    </message>
    <message>
        <source>Geef de opstelling eerst een naam (hoogstens 100 tekens).</source>
        <translation>First give the layout a name (at most 100 characters).</translation>
    </message>
    <message>
        <source>Niet bewaard: %1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message>
        <source>Niet bewaard: &quot;%1&quot; is een opstelling van het spel zelf; kies een andere naam.</source>
        <translation>Not saved: &quot;%1&quot; is a layout of the game itself; choose another name.</translation>
    </message>
    <message>
        <source>Niet bewaard.</source>
        <translation>Not saved.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet geschreven worden.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Bewaard als &quot;%1&quot;: kies de opstelling in &quot;Opstelling&quot;.</source>
        <translation>Saved as &quot;%1&quot;: choose the layout in &quot;Layout&quot;.</translation>
    </message>
    <message>
        <source>Laag %1</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>Nieuw</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Kopie van de gekozen</source>
        <translation>Copy of the chosen</translation>
    </message>
    <message>
        <source>Naam :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Bewaren</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Er bestaat al een eigen opstelling &quot;%1&quot;. Wil je die vervangen ?</source>
        <translation>There already is a layout of your own named &quot;%1&quot;. Do you want to replace it?</translation>
    </message>
    <message>
        <source>OPSTELLING MAKEN</source>
        <translation>MAKE A LAYOUT</translation>
    </message>
</context>
<context>
    <name>frmScores</name>
    <message>
        <source>Vul a.u.b. een naam in !</source>
        <translation>Please fill in a name !</translation>
    </message>
    <message>
        <source>EVEN OPLETTEN.</source>
        <translation>ATTENTION PLEASE.</translation>
    </message>
    <message>
        <source>Ben je zeker dat je<byte value="xd"/>
alle scores van deze opstelling wil wissen ?</source>
        <translation>Are you sure you want to<byte value="xd"/>
clear all scores of this layout ?</translation>
    </message>
    <message>
        <source>EVEN OPLETTEN !</source>
        <translation>ATTENTION PLEASE !</translation>
    </message>
    <message>
        <source>Kies de opstelling :</source>
        <translation>Choose the layout :</translation>
    </message>
    <message>
        <source>Speler (naam invullen)</source>
        <translation>Player (fill in a name)</translation>
    </message>
    <message>
        <source>Speler</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Tijd</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source> Wissen scores</source>
        <translation> Clear scores</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmScores2</name>
    <message>
        <source>Je wordt dus aan de lijst met hoogste scores toegevoegd !</source>
        <translation>So you are added to the list of high scores !</translation>
    </message>
    <message>
        <source>Je score hoort helaas niet bij de 10 hoogste scores !</source>
        <translation>Sadly, your score is not among the 10 highest !</translation>
    </message>
    <message>
        <source>  KWINTEL  :  SCORES</source>
        <translation>  KWINTEL  :  SCORES</translation>
    </message>
    <message>
        <source>Proficiat !</source>
        <translation>Congratulations !</translation>
    </message>
    <message>
        <source>Je haalde een goede score !</source>
        <translation>You made a good score !</translation>
    </message>
    <message>
        <source>Je tijd is ....</source>
        <translation>Your time</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmStatistieken</name>
    <message>
        <source>Gestarte spellen</source>
        <translation>Games started</translation>
    </message>
    <message>
        <source>Uitgespeelde spellen</source>
        <translation>Games cleared</translation>
    </message>
    <message>
        <source>Uitgespeeld zonder tips</source>
        <translation>Cleared without tips</translation>
    </message>
    <message>
        <source>Deel uitgespeeld</source>
        <translation>Share cleared</translation>
    </message>
    <message>
        <source>Beste tijd</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Gemiddelde tijd</source>
        <translation>Average time</translation>
    </message>
    <message>
        <source>Huidige reeks</source>
        <translation>Current streak</translation>
    </message>
    <message>
        <source>Langste reeks</source>
        <translation>Longest streak</translation>
    </message>
    <message>
        <source>Opgegeven, niet meer winbaar</source>
        <translation>Given up, no longer winnable</translation>
    </message>
    <message>
        <source>Statistieken</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Er is nog geen spel gespeeld.</source>
        <translation>No game has been played yet.</translation>
    </message>
    <message>
        <source>Statistieken van :</source>
        <translation>Statistics of :</translation>
    </message>
    <message>
        <source>Wissen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>STATISTIEKEN WISSEN</source>
        <translation>CLEAR STATISTICS</translation>
    </message>
    <message>
        <source>Het bestand met de statistieken was beschadigd en is opzij gezet als &quot;%1&quot;.<byte value="xd"/>
De statistieken beginnen opnieuw.</source>
        <translation>The file of the statistics was damaged and has been set aside as &quot;%1&quot;.<byte value="xd"/>
The statistics start afresh.</translation>
    </message>
    <message>
        <source>De statistieken konden niet bewaard worden in &quot;%1&quot;.<byte value="xd"/>
Het spel gaat gewoon verder.</source>
        <translation>The statistics could not be saved in &quot;%1&quot;.<byte value="xd"/>
The game simply goes on.</translation>
    </message>
    <message>
        <source>De statistieken van &quot;%1&quot; wissen?</source>
        <translation>Clear the statistics of &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>STATISTIEKEN</source>
        <translation>STATISTICS</translation>
    </message>
</context>
</TS>
