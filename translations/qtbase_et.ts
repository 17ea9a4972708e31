<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's own texts in Estonian (the standard buttons, the file dialog, the message box), since Qt
     ships no qtbase_et.qm. The window loads this only when Qt has no translation of its own for the
     language. The sources are Qt's, context by context, as its other languages translate them. -->
<TS version="2.1" language="et">
    <context>
        <name>QPlatformTheme</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;No</source>
            <translation>&amp;Ei</translation>
        </message>
        <message>
            <source>&amp;Yes</source>
            <translation>&amp;Jah</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Abi</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ava</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvesta</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Katkesta</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Rakenda</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sulge</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Lähtesta</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Proovi uuesti</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>Taasta vaikeväärtused</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Loobu</translation>
        </message>
        <message>
            <source>Ignore</source>
            <translation>Eira</translation>
        </message>
        <message>
            <source>N&amp;o to All</source>
            <translation>E&amp;i kõigile</translation>
        </message>
        <message>
            <source>Save All</source>
            <translation>Salvesta kõik</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Hülga</translation>
        </message>
        <message>
            <source>Yes to &amp;All</source>
            <translation>Jah &amp;kõigile</translation>
        </message>
    </context>
    <context>
        <name>QGnomeTheme</name>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Salvesta</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Sulge</translation>
        </message>
        <message>
            <source>Close without Saving</source>
            <translation>Sulge salvestamata</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Loobu</translation>
        </message>
    </context>
    <context>
        <name>QDialogButtonBox</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>QMessageBox</name>
        <message>
            <source>Show Details...</source>
            <translation>Näita üksikasju...</translation>
        </message>
        <message>
            <source>Hide Details...</source>
            <translation>Peida üksikasjad...</translation>
        </message>
        <message>
            <source>About Qt</source>
            <translation>Qt teave</translation>
        </message>
    </context>
    <context>
        <name>QFileDialog</name>
        <message>
            <source>Back</source>
            <translation>Tagasi</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ava</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Ava</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Salvesta</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Failid</translation>
        </message>
        <message>
            <source>Show </source>
            <translation>Näita </translation>
        </message>
        <message>
            <source>'%1' is write protected.
Do you want to delete it anyway?</source>
            <translation>"%1" on kirjutuskaitstud.
Kas kustutada see ikkagi?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete '%1'?</source>
            <translation>Kas oled kindel, et soovid "%1" kustutada?</translation>
        </message>
        <message>
            <source>List of places and bookmarks</source>
            <translation>Asukohtade ja järjehoidjate loend</translation>
        </message>
        <message>
            <source>File &amp;name:</source>
            <translation>Faili &amp;nimi:</translation>
        </message>
        <message>
            <source>Alt+Left</source>
            <translation>Alt+Left</translation>
        </message>
        <message>
            <source>Alt+Up</source>
            <translation>Alt+Up</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Kustuta</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Uus kaust</translation>
        </message>
        <message>
            <source>Parent Directory</source>
            <translation>Ülemkaust</translation>
        </message>
        <message>
            <source>&amp;New Folder</source>
            <translation>&amp;Uus kaust</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Eemalda</translation>
        </message>
        <message>
            <source>Look in:</source>
            <translation>Otsi kohast:</translation>
        </message>
        <message>
            <source>Alt+Right</source>
            <translation>Alt+Right</translation>
        </message>
        <message>
            <source>Create a New Folder</source>
            <translation>Loo uus kaust</translation>
        </message>
        <message>
            <source>Files of type:</source>
            <translation>Failitüübid:</translation>
        </message>
        <message>
            <source>Find Directory</source>
            <translation>Leia kaust</translation>
        </message>
        <message>
            <source>Show &amp;hidden files</source>
            <translation>Näita &amp;peidetud faile</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Salvesta nimega</translation>
        </message>
        <message>
            <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
            <translation>%1
Kausta ei leitud.
Kontrolli, kas kausta nimi on õige.</translation>
        </message>
        <message>
            <source>Sidebar</source>
            <translation>Külgriba</translation>
        </message>
        <message>
            <source>List View</source>
            <translation>Loendivaade</translation>
        </message>
        <message>
            <source>&amp;Choose</source>
            <translation>&amp;Vali</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Kustuta</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Kõik failid (*)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Kõik failid (*)</translation>
        </message>
        <message>
            <source>Directories</source>
            <translation>Kaustad</translation>
        </message>
        <message>
            <source>&amp;Rename</source>
            <translation>&amp;Nimeta ümber</translation>
        </message>
        <message>
            <source>Could not delete directory.</source>
            <translation>Kausta ei õnnestunud kustutada.</translation>
        </message>
        <message>
            <source>Directory:</source>
            <translation>Kaust:</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 on juba olemas.
Kas soovid selle asendada?</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Edasi</translation>
        </message>
        <message>
            <source>Go forward</source>
            <translation>Mine edasi</translation>
        </message>
        <message>
            <source>Go to the parent directory</source>
            <translation>Mine ülemkausta</translation>
        </message>
        <message>
            <source>Recent Places</source>
            <translation>Hiljutised asukohad</translation>
        </message>
        <message>
            <source>Go back</source>
            <translation>Mine tagasi</translation>
        </message>
        <message>
            <source>Change to detail view mode</source>
            <translation>Lülitu üksikasjaliku vaate režiimi</translation>
        </message>
        <message>
            <source>Create New Folder</source>
            <translation>Loo uus kaust</translation>
        </message>
        <message>
            <source>Detail View</source>
            <translation>Üksikasjalik vaade</translation>
        </message>
        <message>
            <source>%1
File not found.
Please verify the correct file name was given.</source>
            <translation>%1
Faili ei leitud.
Kontrolli, kas faili nimi on õige.</translation>
        </message>
        <message>
            <source>Change to list view mode</source>
            <translation>Lülitu loendivaate režiimi</translation>
        </message>
    </context>
    <context>
        <name>QFileSystemModel</name>
        <message>
            <source>Kind</source>
            <translation>Liik</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nimi</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Suurus</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tüüp</translation>
        </message>
        <message>
            <source>My Computer</source>
            <translation>Minu arvuti</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Arvuti</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>Muutmise kuupäev</translation>
        </message>
    </context>
</TS>
