// Command, window and help-topic numbers of the main window.
#pragma once

namespace rp58::cmd {

// File
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileMru1 = 57616;  // 57616..57619
inline constexpr int kAppExit = 57665;
// CommandEnableMask keeps this id as a group of its own, so only bit 0 of its mask is ever read.
inline constexpr int kConfigure = 32850;
inline constexpr int kExportPdf = 32860;
inline constexpr int kExportChannelsCsv = 32861;
inline constexpr int kImportChannelsCsv = 32862;
inline constexpr int kCompareWithFile = 32863;
inline constexpr int kRadioReads = 32864;
inline constexpr int kExportJobSheet = 32865;
// Edit
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
// Bulk editing of the channel grid.
inline constexpr int kFillDown = 32880;
inline constexpr int kChannelInsert = 32881;
inline constexpr int kChannelDelete = 32882;
inline constexpr int kChannelMoveUp = 32883;
inline constexpr int kChannelMoveDown = 32884;
inline constexpr int kChannelClear = 32885;
// Whole channel rows through the tool's own clipboard format.
inline constexpr int kCopyChannelRows = 32886;
inline constexpr int kPasteChannelRows = 32887;
// View
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kColumnSelect = 32828;
inline constexpr int kColumnGroupFirst = 32800;  // 32800..32814
// Inclusive, so the block spans 15 ids; this one lies 32814 - 32800 = 14 above the first.
inline constexpr int kColumnGroupLast = 32814;
inline constexpr int kLanguageChinese = 32870;  // interface language
inline constexpr int kLanguageEnglish = 32871;
// Settings 32772..32780
inline constexpr int kSettingsFirst = 32772;
// Shares its number with kSettingsFirst, since the group's bounds are inclusive and bit 0 of its
// enable mask stands for this command.
inline constexpr int kHardware = 32772;
inline constexpr int kScan = 32773;
inline constexpr int kPowerSave = 32774;
inline constexpr int kKeyFunction = 32775;
inline constexpr int kMarketing = 32776;
inline constexpr int kSpecial = 32777;
// Lies above the last named settings command: 32778 to 32780 also pass the range tests in
// SyncOfCommand and CommandEnableMask, where the nine-bit mask 0x1FF enables them.
inline constexpr int kSettingsLast = 32780;
// Signalling 32783..32788
inline constexpr int kSignallingFirst = 32783;
inline constexpr int kAni = 32783;
inline constexpr int kTwoToneParam = 32784;
inline constexpr int kTwoToneTable = 32785;
// The enable mask of this group is 0x7, so 32783 to 32785 are enabled, while 32786 to 32788 are
// found in the group but reported disabled.
inline constexpr int kSignallingLast = 32788;
// Radio
inline constexpr int kUpload = 32820;
inline constexpr int kDownload = 32821;
// Upper bound of the range that starts at kUpload. The next number, kVerifyAfterDownload, falls
// outside it and so gets neither a mask bit nor a sync.
inline constexpr int kAlignment = 32822;
inline constexpr int kVerifyAfterDownload = 32823;
inline constexpr int kProgramMany = 32824;
inline constexpr int kWriteBack = 32843;      // write back the last good read
inline constexpr int kSupportBundle = 32844;  // Help > save support information
// Outside the range of kUpload, so SyncOfCommand names both buttons itself. TranslateHelpTopic
// knows them by literal topics, 65536 + 32833 = 98369 and 98370; a new number here needs the same
// change there.
inline constexpr int kUploadButton = 32833;
inline constexpr int kDownloadButton = 32834;
// Help
inline constexpr int kHelpFinder = 57667;
inline constexpr int kHelpIndex = 57664;  // toolbar button
inline constexpr int kGetStarted = 32840;
inline constexpr int kCommonProblems = 32841;
// Ends the masked help group. Its topic, 65536 + 32842 = 98378, is a literal in TranslateHelpTopic
// and must move with it.
inline constexpr int kAbout = 32842;
inline constexpr int kContextHelp = 57669;
inline constexpr int kHelp = 57670;                // F1
inline constexpr int kChannelAllocations = 32830;  // Shift+F1, filtered out
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;

// Help topics: 65536 + command id for commands, 131072 + resource id for
// windows and dialogs, 300 + column for the grid.
inline constexpr int kCommandTopicBase = 0x10000;
inline constexpr int kWindowTopicBase = 0x20000;
inline constexpr int kColumnTopicBase = 300;
inline constexpr int kContentsTopic = 0;
inline constexpr int kMainWindowTopic = kWindowTopicBase + 128;  // 131200

}  // namespace rp58::cmd
