// The object names of the windows and widgets: the classic component names,
// by which the tests and screen readers find them. Each is written here once;
// none of them may change.
#pragma once

namespace talveno::names {

// The windows.
inline constexpr char MainWindow[] = "Form1";
inline constexpr char OptionsDialog[] = "Form2";
inline constexpr char AboutBox[] = "Form3";
inline constexpr char HelpWindow[] = "Form4";
inline constexpr char KeysHelpWindow[] = "Form5";

// The main window's parts.
inline constexpr char ClientArea[] = "ClientArea";
inline constexpr char MoveListTitle[] = "Label1";
inline constexpr char MoveList[] = "ListBox1";
inline constexpr char StatusLine[] = "Panel2";
inline constexpr char OpenDialog[] = "OpenDialog1";
inline constexpr char SaveDialog[] = "SaveDialog1";

// The menu bar, its menus and their items.
inline constexpr char MainMenu[] = "MainMenu1";
inline constexpr char GameMenu[] = "Game1";
inline constexpr char NewItem[] = "New1";
inline constexpr char OpenItem[] = "Open1";
inline constexpr char SaveItem[] = "Save1";
inline constexpr char HintItem[] = "Hint1";
inline constexpr char ReviewItem[] = "Review1";
inline constexpr char PracticeItem[] = "Practice1";
inline constexpr char TakeBackItem[] = "TakeBack1";
inline constexpr char RedoItem[] = "Redo1";
inline constexpr char GameSeparator[] = "N1";
inline constexpr char ExitItem[] = "Exit1";
inline constexpr char SettingsMenu[] = "Settings1";
inline constexpr char OptionsItem[] = "Options1";
inline constexpr char MasterItem[] = "Master1";
inline constexpr char MasterTimeMenu[] = "MasterTime1";
inline constexpr char MasterTimeItems[3][13] = {"MasterTime01", "MasterTime1s", "MasterTime5s"};
inline constexpr char LastMoveItem[] = "LastMove1";
inline constexpr char CoachItem[] = "Coach1";
inline constexpr char ResetItem[] = "Reset1";
// Settings > Language: "System Language", then one item per language.
inline constexpr char LanguageMenu[] = "Language1";
inline constexpr char HelpMenu[] = "Help1";
inline constexpr char AboutItem[] = "About1";
inline constexpr char HelpSeparator[] = "N2";
inline constexpr char HelpItem[] = "Help2";
inline constexpr char KeysHelpItem[] = "KeysHelp1";

// The Review window.
inline constexpr char ReviewWindow[] = "ReviewWindow";
inline constexpr char ReviewChart[] = "ReviewChart";
inline constexpr char ReviewChosen[] = "ReviewChosen";
inline constexpr char ReviewList[] = "ReviewList";
inline constexpr char ReviewSummary[] = "ReviewSummary";
inline constexpr char ReviewTryAgain[] = "ReviewTryAgain";
inline constexpr char ReviewShowWin[] = "ReviewShowWin";
inline constexpr char ReviewLineNext[] = "ReviewLineNext";
inline constexpr char ReviewLineBack[] = "ReviewLineBack";
inline constexpr char ReviewBackToGame[] = "ReviewBackToGame";
inline constexpr char ReviewLineWords[] = "ReviewLineWords";
inline constexpr char ReviewPractise[] = "ReviewPractise";

// The Practice window.
inline constexpr char PracticeWindow[] = "PracticeWindow";
inline constexpr char PracticeBoard[] = "PracticeBoard";
inline constexpr char PracticePrompt[] = "PracticePrompt";
inline constexpr char PracticeVerdict[] = "PracticeVerdict";
inline constexpr char PracticeLineWords[] = "PracticeLineWords";
inline constexpr char PracticeRecord[] = "PracticeRecord";
inline constexpr char PracticeShowWin[] = "PracticeShowWin";
inline constexpr char PracticeLineBack[] = "PracticeLineBack";
inline constexpr char PracticeLineForward[] = "PracticeLineForward";
inline constexpr char PracticeNext[] = "PracticeNext";
inline constexpr char PracticeClose[] = "PracticeClose";

// The coach's prompt over the move list.
inline constexpr char CoachPrompt[] = "CoachPrompt";
inline constexpr char CoachText[] = "CoachText";
inline constexpr char CoachTakeBack[] = "CoachTakeBack";
inline constexpr char CoachPlayOn[] = "CoachPlayOn";

// The Options dialog: five group boxes, and controls numbered after their
// kind ("RadioButton1" .. "RadioButton12", "CheckBox1", "Button1" for OK).
inline constexpr char GameModeGroup[] = "GroupBox1";
inline constexpr char SignGroup[] = "GroupBox2";
inline constexpr char FirstMoveGroup[] = "GroupBox3";
inline constexpr char ExtraSettingsGroup[] = "GroupBox4";
inline constexpr char LevelGroup[] = "GroupBox5";
inline constexpr char RadioButtonPrefix[] = "RadioButton";
inline constexpr char CheckBoxPrefix[] = "CheckBox";
inline constexpr char ButtonPrefix[] = "Button";
inline constexpr int FirstLevelButton = 7;  // "RadioButton7" is "50 %"

// The About box.
inline constexpr char AboutLabels[5][7] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
inline constexpr char AboutPicture[] = "Image1";
inline constexpr char AboutOk[] = "Button1";

// The Help window; the Keys and Master window, laid out like it, names its
// parts the same.
inline constexpr char HelpText[] = "Memo1";
inline constexpr char HelpButtonPanel[] = "Panel1";
inline constexpr char HelpOk[] = "BitBtn1";

}  // namespace talveno::names
