// The object names of the screens' controls. They are fixed: the tests find controls by them and
// the help names them, so each is set here once and both the screens and the tests use these
// constants. The C++ members holding the controls are named for what they do instead.
#pragma once

#include <QString>

namespace control {

// What the Setup and Run screens share: the play-list and its commands.
namespace playlist {
inline constexpr char Grid[] = "Grid1";
inline constexpr char Banner[] = "HTMLName";
inline constexpr char Heading[] = "Label15";
inline constexpr char Total[] = "LabelTot";
inline constexpr char Up[] = "AdvToolButton6";
inline constexpr char Down[] = "AdvToolButton7";
inline constexpr char DeleteEntry[] = "AdvToolButton5";
inline constexpr char Verify[] = "AdvToolButton8";
inline constexpr char SelectLesson[] = "AdvToolButton13";
inline constexpr char Rename[] = "AdvToolButton1";
inline constexpr char Close[] = "AdvToolButton9";
// The preview beside the play-list.
inline constexpr char FilePanel[] = "PanelFILE";
inline constexpr char PicturePanel[] = "Panel3";
inline constexpr char Picture[] = "AdvOfficeImage1";
// The icon of the chosen entry's kind, one shown at a time.
namespace kind {
inline constexpr char General[] = "ImageGeneral";
inline constexpr char Pdf[] = "ImageAcrobat";
inline constexpr char Spreadsheet[] = "ImageExcel";
inline constexpr char Document[] = "ImageWord";
inline constexpr char Presentation[] = "ImagePower";
inline constexpr char WebPage[] = "ImageHTML";
inline constexpr char Video[] = "ImageVideo";
inline constexpr char Audio[] = "ImageAudio";
}  // namespace kind
}  // namespace playlist

// The titles that the Setup and Run screens both show.
namespace title {
inline constexpr char ScreenName[] = "Label2";
inline constexpr char ProgramName[] = "Label17";
inline constexpr char Picture[] = "Image1";
}  // namespace title

namespace setup {
inline constexpr char Screen[] = "SetupF";
inline constexpr char Help[] = "AdvToolButton10";
inline constexpr char Step1[] = "Label3";
inline constexpr char Step1Text[] = "Label4";
inline constexpr char Step2[] = "Label5";
inline constexpr char Step2Text[] = "Label6";
inline constexpr char Step3[] = "Label8";
inline constexpr char Step3Text[] = "Label9";
inline constexpr char Step4[] = "Label10";
inline constexpr char Browse[] = "AdvToolButton2";
inline constexpr char Add[] = "AdvToolButton4";
inline constexpr char AddWebsite[] = "AdvToolButton14";
inline constexpr char NewLesson[] = "AdvToolButton3";
inline constexpr char DeleteLesson[] = "AdvToolButton12";
inline constexpr char SaveAndRun[] = "AdvToolButton11";
inline constexpr char Pack[] = "PackButton";
inline constexpr char ChosenFile[] = "LMDFileOpenEdit1";
inline constexpr char DetailsHeading[] = "Label11";
inline constexpr char DetailsRule[] = "Bevel1";
inline constexpr char NameCaption[] = "Label12";
inline constexpr char TypeCaption[] = "Label13";
inline constexpr char SizeCaption[] = "Label14";
inline constexpr char ModifiedCaption[] = "Label16";
inline constexpr char PictureCaption[] = "Label18";
inline constexpr char NotesCaption[] = "Label19";
inline constexpr char DetailName[] = "LabelFILE";
inline constexpr char DetailType[] = "LabelTYPE";
inline constexpr char DetailSize[] = "LabelSIZE";
inline constexpr char DetailModified[] = "LabelMOD";
inline constexpr char DetailNotes[] = "LabelCOPY";
}  // namespace setup

namespace run {
inline constexpr char Screen[] = "RunF";
inline constexpr char Help[] = "AdvToolButton3";
inline constexpr char LessonCaption[] = "Label7";
inline constexpr char SelectHint[] = "Label1";
inline constexpr char Location[] = "LabelNAME";
inline constexpr char PlayNext[] = "AdvToolButton4";
inline constexpr char Replay[] = "AdvToolButton2";
inline constexpr char Restart[] = "AdvToolButton11";
inline constexpr char Strip[] = "StripButton";
inline constexpr char Remote[] = "RemoteButton";
inline constexpr char ShowCode[] = "ShowCodeButton";
inline constexpr char Status[] = "StatusLine";
inline constexpr char OnShow[] = "OnShowLine";
inline constexpr char ShowOnLabel[] = "LabelShowOn";
inline constexpr char ShowOn[] = "ShowOnCombo";
inline constexpr char ShowAs[] = "ShowAsCombo";
inline constexpr char BlackOut[] = "BlackOutButton";
inline constexpr char ClassroomKeys[] = "ClassroomKeysButton";
// The black cover over the projector, a window of its own.
inline constexpr char BlackOutCover[] = "BlackOut";
}  // namespace run

// The window where the teacher sets the clicker's keys.
namespace keys {
inline constexpr char Window[] = "ClassroomKeysWindow";
inline constexpr char Usual[] = "UsualKeysButton";
inline constexpr char Warning[] = "LabelWarning";
inline constexpr char Presentations[] = "PresentationCombo";
inline constexpr char Pdfs[] = "PdfCombo";
inline constexpr char Minimise[] = "MinimiseCheck";
// A job's keys shown, and the button that assigns them, by the job's name in the settings file
// ("Next", "Back", "BlackOut").
inline QString KeysShown(const char* job) { return QStringLiteral("Key") + QLatin1String(job); }
inline QString Assign(const char* job) {
  return QStringLiteral("Assign") + QLatin1String(job) + QStringLiteral("Button");
}
}  // namespace keys

// The phone remote's window beside the Run screen.
namespace remote {
inline constexpr char Window[] = "RemotePanel";
inline constexpr char CodeSection[] = "CodeSection";
inline constexpr char Code[] = "QrCode";
inline constexpr char Address[] = "LabelAddress";
inline constexpr char AskBeforeJoining[] = "AskCheck";
inline constexpr char Phones[] = "LabelPhones";
inline constexpr char PhoneList[] = "PhoneList";
inline constexpr char Note[] = "LabelNote";
inline constexpr char DisconnectAll[] = "DisconnectButton";
inline constexpr char CodeTimer[] = "CodeTimer";
// A connected or waiting phone's line and buttons, by the phone's number.
inline QString Phone(int number) { return QStringLiteral("PhoneLabel%1").arg(number); }
inline QString LetJoin(int number) { return QStringLiteral("LetJoinButton%1").arg(number); }
inline QString Refuse(int number) { return QStringLiteral("RefuseButton%1").arg(number); }
inline QString Disconnect(int number) { return QStringLiteral("DisconnectPhoneButton%1").arg(number); }
}  // namespace remote

namespace opening {
inline constexpr char Title[] = "Label1";
inline constexpr char Welcome[] = "HTMLStaticText1";
inline constexpr char Description[] = "HTMLStaticText3";
inline constexpr char Links[] = "HTMLStaticText4";
inline constexpr char Picture[] = "Image1";
inline constexpr char About[] = "Label2";
inline constexpr char Feedback[] = "Label3";
inline constexpr char Preload[] = "AdvToolButton1";
inline constexpr char Run[] = "AdvToolButton2";
inline constexpr char Help[] = "AdvToolButton3";
inline constexpr char Exit[] = "AdvToolButton9";
inline constexpr char Unpack[] = "UnpackButton";
inline constexpr char Language[] = "LanguageLabel";
inline constexpr char LanguageMenu[] = "LanguageMenu";
}  // namespace opening

namespace end {
inline constexpr char Picture[] = "Image1";
inline constexpr char Panel[] = "Panel1";
inline constexpr char Exit[] = "AdvToolButtonExit";
}  // namespace end

namespace input {
inline constexpr char Box[] = "TIQScreenF";
inline constexpr char Prompt[] = "Label1";
inline constexpr char FieldLabel[] = "Label2";
inline constexpr char Answer[] = "MaskEdit1";
inline constexpr char Ok[] = "AdvToolButton2";
inline constexpr char Cancel[] = "AdvToolButton11";
}  // namespace input

namespace overview {
inline constexpr char Dialog[] = "TAskNewF";
inline constexpr char Instruction[] = "Label1";
inline constexpr char NameLabel[] = "Label2";
inline constexpr char Name[] = "MaskEdit1";
inline constexpr char CategoryLabel[] = "Label3";
inline constexpr char Category[] = "ComboCat";
inline constexpr char CategoryHint[] = "Label4";
inline constexpr char ColourLabel[] = "Label5";
inline constexpr char Colour[] = "HTMLCombo1";
inline constexpr char Ok[] = "AdvToolButton2";
inline constexpr char Cancel[] = "AdvToolButton11";
}  // namespace overview

namespace library {
inline constexpr char Window[] = "TListLessonsF";
inline constexpr char Instruction[] = "Label1";
inline constexpr char Grid[] = "Grid1";
inline constexpr char OpenAll[] = "AdvToolButton1";
inline constexpr char CloseAll[] = "AdvToolButton2";
inline constexpr char CheckAll[] = "CheckAllButton";
inline constexpr char Unpack[] = "UnpackLibraryButton";
inline constexpr char Versions[] = "VersionsButton";
inline constexpr char Note[] = "Label2";
inline constexpr char Close[] = "AdvToolButton11";
inline constexpr char Progress[] = "LibraryProgress";
inline constexpr char LessonMenu[] = "LessonMenu";
}  // namespace library

namespace about {
inline constexpr char Box[] = "TAboutBox";
inline constexpr char Panel[] = "Panel1";
inline constexpr char Icon[] = "ProgramIcon";
inline constexpr char ProductName[] = "ProductName";
inline constexpr char Version[] = "Version";
inline constexpr char Authors[] = "Authors";
inline constexpr char WebLink[] = "HTMLStaticText4";
inline constexpr char MoreSoftwareLink[] = "HTMLStaticText1";
inline constexpr char LessonFolder[] = "LessonFolderText";
inline constexpr char Ok[] = "AdvToolButton3";
}  // namespace about

namespace strip {
inline constexpr char Window[] = "LessonStrip";
inline constexpr char LessonName[] = "LabelLesson";
inline constexpr char Now[] = "LabelNow";
inline constexpr char Next[] = "LabelNext";
inline constexpr char NextKind[] = "ImageKind";
inline constexpr char Notice[] = "LabelNotice";
inline constexpr char Back[] = "BackButton";
inline constexpr char PlayNext[] = "NextButton";
inline constexpr char BlackOut[] = "BlackOutButton";
inline constexpr char ShowOrvane[] = "ShowButton";
inline constexpr char ShowCode[] = "CodeButton";
inline constexpr char TextSize[] = "TextSizeButton";
}  // namespace strip

// A lesson's earlier versions, to look at and bring back.
namespace versions {
inline constexpr char Dialog[] = "LessonVersionsDialog";
inline constexpr char Heading[] = "Heading";
inline constexpr char List[] = "VersionsList";
inline constexpr char NoVersions[] = "NoVersionsLabel";
inline constexpr char PreviewCaption[] = "PreviewLabel";
inline constexpr char Preview[] = "VersionPreview";
inline constexpr char Restore[] = "RestoreButton";
inline constexpr char Close[] = "CloseButton";
}  // namespace versions

// The report of a lesson check.
namespace check {
inline constexpr char Report[] = "CheckReport";
inline constexpr char Summary[] = "Summary";
inline constexpr char Details[] = "Details";
inline constexpr char LookInFolder[] = "LookInFolderButton";
inline constexpr char Mend[] = "MendButton";
inline constexpr char Close[] = "CloseButton";
}  // namespace check

// Orvane's own message box.
namespace message {
inline constexpr char Icon[] = "MessageIcon";
inline constexpr char Instruction[] = "MessageInstruction";
inline constexpr char Content[] = "MessageContent";
inline constexpr char Box[] = "AdvTaskDialogMsg";
inline constexpr char ButtonBand[] = "MessageButtonBand";
// An answer's button carries the answer's number (platform.h's Answer): MessageButton6 is Yes.
inline QString Button(int answer) { return QStringLiteral("MessageButton%1").arg(answer); }
}  // namespace message

// The windows that show how far a long step has come.
namespace progress {
inline constexpr char Packing[] = "PackProgress";
inline constexpr char LockWait[] = "LockWaitProgress";
}  // namespace progress

}  // namespace control
