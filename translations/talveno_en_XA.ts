<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_XA">
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>[Îñšüffîçîéñt Ñümbér öf Mövéš ! ~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>[Öpéñ Érrör! ~~~]</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>[Štåtüš Érrör! ~~~~]</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>[Ĝåmé Mödé Érrör! ~~~~~]</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>[Šîĝñ Érrör! ~~~]</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>[Fîršt Mövé Érrör! ~~~~~]</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>[Lévél Érrör! ~~~]</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>[Thîñkîñĝ Érrör! ~~~~]</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>[Šöüñdš Érrör ~~~]</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>[Plåý Lîšt Érrör ~~~~]</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>[Düplîçåtéd Mövéš Érrör ~~~~~~~]</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>[Ñümbér öf Mövéš Érrör ~~~~~~~]</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>[Vîçtörý Dîréçtîöñ Érrör ~~~~~~~~]</translation>
        </message>
    </context>
    <context>
        <name>Reason</name>
        <message>
            <source>Random move</source>
            <translation>[Råñdöm mövé ~~~]</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>[Åvöîd måté îñ 1 mövé ~~~~~~]</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>[Måté îñ 2 mövéš ~~~~]</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>[Åvöîd måté îñ 2 mövéš ~~~~~~~]</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>[Måté îñ 3 mövéš ~~~~]</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>[Åvöîd måté îñ 3 mövéš ~~~~~~~]</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>[Šét Måté îñ 3 Mövéš ~~~~~~]</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>[Bréåk Šét Måté îñ 3 Mövéš ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>[Šét Måté îñ 2 Mövéš ~~~~~~]</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>[Bréåk Šét Måté îñ 2 Mövéš ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>[Šét Måté îñ 1 Mövé ~~~~~~]</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>[Bréåk Šét Måté îñ 1 Mövé ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>[Šîmplé Mövé ! ~~~~]</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>[Ñö Wîññér ! ~~~]</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>[Çömpütér Wîñ ! ~~~~]</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>[Plåýér Wîñ ! ~~~]</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>[Hîñt: ñö mövé tö šüĝĝéšt ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>[Måštér: fîvé ~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>[Hîñt: %1, fîvé ~~~~]</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>[Måštér: blöçk föür ~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>[Hîñt: %1, blöçk föür ~~~~~~]</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>[Måštér: štöp öpéñ thréé ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>[Hîñt: %1, štöp öpéñ thréé ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>[Måštér: štöp thréåtš ~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>[Hîñt: %1, štöp thréåtš ~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>[Måštér: döüblé thréåt ~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>[Hîñt: %1, döüblé thréåt ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>[Måštér: štöp döüblé thréåt ~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>[Hîñt: %1, štöp döüblé thréåt ~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>[Måštér: föür ~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>[Hîñt: %1, föür ~~~~]</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>[Måštér: öpéñ thréé ~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>[Hîñt: %1, öpéñ thréé ~~~~~~]</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>[Måštér: béšt déféñçé ~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>[Hîñt: %1, béšt déféñçé ~~~~~~~]</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>[Hîñt: %1, wîñ îñ %n mövéš ~~~~~~~~]</numerusform>
                <numerusform>[Hîñt: %1, wîñ îñ %n mövéš ~~~~~~~~]</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>[Måštér: wîñ îñ %n mövéš ~~~~~~~~]</numerusform>
                <numerusform>[Måštér: wîñ îñ %n mövéš ~~~~~~~~]</numerusform>
            </translation>
        </message>
        <message>
            <source>Hint: %1, build (%2)</source>
            <translation>[Hîñt: %1, büîld (%2) ~~~~~~]</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>[Måštér: büîld (%1) ~~~~~~]</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>[Çömpütér Réšîĝñš, %1 ~~~~~~]</translation>
        </message>
    </context>
</TS>
