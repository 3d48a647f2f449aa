// The program's numbered texts (messages, titles, status lines), shared by
// the core, the GUI and the command-line tool.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"

namespace rp58 {

// The names of the string-table ids, for the core, the GUI, the command-line
// tool and the tests alike: code names an id here, never by its number.
// Two kinds of id are shared with other numbers by design and are named
// there: a command's status line has the command's id (base/command_ids.h),
// a dialog control's help line the control's id (its dialog's header).
namespace sid {
inline constexpr int kFileOpenError = 32;  // "%1": file name
inline constexpr int kFileWriteError = 33;
inline constexpr int kFileReadError = 34;     // "%1": file name
inline constexpr int kFileCreateError = 35;   // "%1": file name
inline constexpr int kWriteDefaultFile = 36;  // question
inline constexpr int kUnsupportedFormat = 37;
inline constexpr int kFileReadOnly = 49;  // "%1": file name
// Serial port and clone link.
inline constexpr int kPortError = 80;
inline constexpr int kCheckConnection = 81;  // "%1": COM number
inline constexpr int kReadComplete = 83;
inline constexpr int kHardwareMismatch = 87;
inline constexpr int kWriteComplete = 89;
inline constexpr int kReadTitle = 90;
inline constexpr int kWriteTitle = 91;
inline constexpr int kPowerCycle = 94;  // status line
inline constexpr int kPleaseWait = 95;  // status line
inline constexpr int kCommError = 96;
inline constexpr int kImageByteError = 97;
inline constexpr int kChecksumByteError = 98;
inline constexpr int kBccError = 99;
inline constexpr int kOverwriteData = 100;  // question
inline constexpr int kDataError = 101;
inline constexpr int kRetry = 102;  // status line, "%1": retry number
// Message 80 with why a port does not open; "%1": the port as chosen.
inline constexpr int kPortNoPermission = 4001;
inline constexpr int kPortBusy = 4002;
inline constexpr int kPortNoDevice = 4003;
inline constexpr int kPortNotSerial = 4004;
inline constexpr int kPortSettingsRefused = 4005;
inline constexpr int kPortOtherError = 4006;
// Message 81 for a device named by its path; "%1": the path.
inline constexpr int kCheckConnectionDevice = 4007;
// "--device COM9": "%1": the name given.
inline constexpr int kNoSuchComPort = 4008;
// Cable test verdicts; "%1": the device path.
inline constexpr int kCableOk = 4010;
inline constexpr int kCableNoEcho = 4011;
inline constexpr int kCableWrongEcho = 4012;
inline constexpr int kCableGone = 4013;
// Channel list exchange as CSV; "%1": the file name, or the refusals.
inline constexpr int kCsvWriteError = 4100;
inline constexpr int kCsvReadError = 4101;
inline constexpr int kCsvRefused = 4102;
// Lines of a refusal: "%1" the row, "%2" the channel, the column, the text,
// the reason (see the table); kCsvMoreRefusals "%1": how many more.
inline constexpr int kCsvAtRow = 4103;
inline constexpr int kCsvAtChannelRow = 4104;
inline constexpr int kCsvFieldRefused = 4105;
inline constexpr int kCsvRowRefused = 4106;
inline constexpr int kCsvMoreRefusals = 4107;
inline constexpr int kCsvFileFilter = 4108;  // the file dialog's filter
// Why a CSV field, row or file is refused.
inline constexpr int kCsvQuoteOpen = 4110;
inline constexpr int kCsvEmpty = 4111;
inline constexpr int kCsvRowCount = 4113;    // "%1": rows found
inline constexpr int kCsvFieldCount = 4114;  // "%1": fields found / in the header
inline constexpr int kCsvChannelNumber = 4115;
inline constexpr int kCsvChannelTwice = 4116;
inline constexpr int kCsvFlag = 4117;
inline constexpr int kCsvTagLength = 4118;
inline constexpr int kCsvTagChar = 4119;  // "%1": the character
inline constexpr int kCsvNotFrequency = 4120;
inline constexpr int kCsvOutsideBand = 4121;  // "%1": the limits
inline constexpr int kCsvStep = 4122;         // "%1": the two steps
inline constexpr int kCsvNotStorable = 4123;  // "%1": the nearest frequency
inline constexpr int kCsvStoredCode = 4124;
inline constexpr int kCsvNotTone = 4125;
inline constexpr int kCsvVexo = 4126;
inline constexpr int kCsvWholeNumber = 4127;     // "%1": the range
inline constexpr int kCsvPriorityTaken = 4128;   // "%1": the channel
inline constexpr int kCsvDialScanTaken = 4129;   // "%1": the channel
inline constexpr int kCsvUnknownColumn = 5200;   // "%1": the header field
inline constexpr int kCsvColumnTwice = 5201;     // "%1": the column
inline constexpr int kCsvNoChannelColumn = 5202;  // "%1": "Channel"
inline constexpr int kCsvNoRows = 5203;
// Why a field of a CHIRP list is refused.
inline constexpr int kChirpMissingColumn = 5210;  // "%1": the column
inline constexpr int kChirpLocation = 5211;
inline constexpr int kChirpOffRaster = 5212;  // "%1": the two steps
inline constexpr int kChirpDuplex = 5213;
inline constexpr int kChirpToneMode = 5214;
inline constexpr int kChirpReverse = 5215;
inline constexpr int kChirpCrossMode = 5216;
inline constexpr int kChirpCtcss = 5217;
inline constexpr int kChirpDcs = 5218;
inline constexpr int kChirpPolarity = 5219;
inline constexpr int kChirpNoPair = 5220;  // "%1": the code
inline constexpr int kChirpMode = 5221;
inline constexpr int kChirpSkip = 5222;
inline constexpr int kChirpPriorityTwice = 5223;  // "%1": the channel marked first
inline constexpr int kChirpPower = 5224;
// What an accepted import tells before it applies; kCsvImportNotes "%1":
// the notes.
inline constexpr int kCsvImportNotes = 5230;
inline constexpr int kCsvNoteOnlyRows = 5231;        // "%1": the channels
inline constexpr int kCsvNoteMissingColumns = 5232;  // "%1": the columns
inline constexpr int kCsvNoteUnused = 5233;          // "%1": the channels
inline constexpr int kCsvNoteZeroBased = 5234;
inline constexpr int kCsvNoteName = 5235;  // "%1" channel, "%2" name, "%3" tag
// The CHIRP export: the file dialog's filter and what it leaves out.
inline constexpr int kChirpExportFilter = 5240;
inline constexpr int kChirpLeftOut = 5241;
inline constexpr int kChirpToneLeftOut = 5242;  // "%1": the channels
inline constexpr int kChirpExported = 5243;     // "%1": the note
// Special files, sizes and output places; "%1": the path.
inline constexpr int kFileNotRegular = 4140;        // reading a document
inline constexpr int kSaveTargetNotRegular = 4141;  // any save
inline constexpr int kOutputFolderNotWritable = 4142;
inline constexpr int kOutputIsInput = 4143;
inline constexpr int kCsvNotRegular = 4144;
inline constexpr int kCsvTooLarge = 4145;
// The connection doctor and the port list.
inline constexpr int kDoctorAdapters = 4020;  // "%1": the adapters
inline constexpr int kDoctorNoAdapters = 4021;
inline constexpr int kDoctorNoPermission = 4022;
inline constexpr int kDoctorJoinGroup = 4023; // "%1": group
inline constexpr int kDoctorHeldBy = 4024; // "%1": PID (name), ...
inline constexpr int kDoctorHolderUnknown = 4025;
inline constexpr int kDoctorBrltty = 4026; // "%1": PID
inline constexpr int kDoctorModemManager = 4027; // "%1": PID
inline constexpr int kDoctorFtdiLatency = 4028; // "%1": ms
inline constexpr int kDoctorSwitchRadioOn = 4029;
inline constexpr int kDoctorRadioAnswers = 4030; // "%1": model, band, serial number
inline constexpr int kPortsNone = 4031;
inline constexpr int kPortsById = 4032;
inline constexpr int kPortsUsb = 4033;
inline constexpr int kPortsDriver = 4034;
inline constexpr int kPortsLatency = 4035;
// The connection doctor on Windows.
inline constexpr int kPortsProblemCode = 5700;  // "%1": Device Manager problem code
inline constexpr int kDoctorProlificDriver = 5701;  // "%1": the driver version
inline constexpr int kDoctorDeviceProblem = 5702;  // "%1": Device Manager problem code
inline constexpr int kDoctorFtdiLatencyWin = 5703;  // "%1": ms
inline constexpr int kPortNoDeviceWin = 5704;  // "%1": the port as chosen
// The no-such-device message of this platform: a Windows port has no /dev
// path to map.
#ifdef _WIN32
inline constexpr int kPortNoDeviceHere = kPortNoDeviceWin;
#else
inline constexpr int kPortNoDeviceHere = kPortNoDevice;
#endif
inline constexpr int kNoAnswerHint = 4040; // appended to the status line while the radio is silent
inline constexpr int kDoctorCableRule = 5500; // "%1": the rule file; permission still fails
inline constexpr int kDoctorCableRuleOtherAdapter = 5501; // "%1": vendor:product
// Safety around the transfers: verify, archive of reads, changes shown
// before a write.
inline constexpr int kVerifyTitle = 4200;
inline constexpr int kVerifyFailed = 4201;     // "%1": the differing fields
inline constexpr int kVerifyComplete = 4202;
inline constexpr int kArchiveFailed = 4203;    // "%1": the reason
inline constexpr int kWriteTheseChanges = 4204;  // question
inline constexpr int kNoChanges = 4205;
inline constexpr int kNoArchivedRead = 4206;   // question, "%1": serial number
inline constexpr int kRadioNotAsArchived = 4207;
inline constexpr int kChangesAgainstRead = 4208;  // "%1": time of the read
inline constexpr int kReadArchived = 4209;        // "%1": the file kept
// Why the archive of reads cannot be used; "%1": the file.
inline constexpr int kArchiveNoDataFolder = 4210;
inline constexpr int kArchiveNotADocument = 4211;
inline constexpr int kArchiveHashDiffers = 4212;
inline constexpr int kFleetNextRadio = 4050; // Fleet programming
inline constexpr int kFleetRadio = 4051; // "%1": its number in the run
inline constexpr int kFleetCancelled = 4052;
inline constexpr int kFleetVerifyNotRead = 4053;
inline constexpr int kFleetStopAfterThis = 4054;
inline constexpr int kFleetLogFailed = 4055; // "%1": file and reason
inline constexpr int kFleetSummary = 4056; // "%1": "ok/all"
inline constexpr int kFleetConfirm = 4057; // question, "%1": the document
inline constexpr int kFleetRadioOk = 4058; // "%1": serial number
inline constexpr int kFleetRadioFailed = 4059; // "%1": the failure
inline constexpr int kFleetAniUsed = 4060;
// Fleet plans, resume, per-radio history, write-back, support bundle.
inline constexpr int kPlanUnknownColumn = 5600;
inline constexpr int kPlanColumnTwice = 5601;
inline constexpr int kPlanNoKeyColumn = 5602;
inline constexpr int kPlanNeedsKey = 5603;
inline constexpr int kPlanPosition = 5604;
inline constexpr int kPlanRowTwice = 5605;
inline constexpr int kPlanAniCode = 5606;
inline constexpr int kPlanRefused = 5607;
inline constexpr int kFleetPlanUsed = 5608;
inline constexpr int kFleetAlreadyProgrammed = 5609;
inline constexpr int kFleetResumeFrom = 5610;
inline constexpr int kPlanReadError = 5611;
inline constexpr int kVerifyFailedWriteBack = 5612;
inline constexpr int kWriteBackStatus = 5613;
inline constexpr int kWriteBackNoRead = 5614;
inline constexpr int kWriteBackOtherRadio = 5615;
inline constexpr int kWriteBackChanges = 5616;
inline constexpr int kWriteBackQuestion = 5617;
inline constexpr int kBundleSaved = 5618;
inline constexpr int kBundleFailed = 5619;
inline constexpr int kHistoryNone = 5620;
inline constexpr int kHistoryOne = 5621;
inline constexpr int kHistorySame = 5622;
inline constexpr int kPathNotRegular = 5623;  // "%1": the path
inline constexpr int kPathTooLarge = 5624;  // "%1": the path
inline constexpr int kPathCannotRead = 5625;  // "%1": the path
inline constexpr int kPathCannotWrite = 5626;  // "%1": the path
// The archive of reads: the kinds of read, a write's untitled document, and
// the mark of each radio's read before its last write (with its tooltip).
inline constexpr int kReadKindRead = 5850;
inline constexpr int kReadKindBeforeWrite = 5851;
inline constexpr int kReadKindVerify = 5852;
inline constexpr int kReadKindAlignment = 5853;
inline constexpr int kReadWrittenUntitled = 5854;
inline constexpr int kReadBeforeLastWrite = 5855;
inline constexpr int kReadBeforeLastWriteTip = 5856;
inline constexpr int kReadKindNotWritten = 5857;
inline constexpr int kJsTitle = 4300; // Job sheet
inline constexpr int kJsDocument = 4301;
inline constexpr int kJsUnsaved = 4302;
inline constexpr int kJsDate = 4303;
inline constexpr int kJsDealer = 4304;
inline constexpr int kJsCustomer = 4305;
inline constexpr int kJsRadio = 4306;
inline constexpr int kJsChannels = 4307;
inline constexpr int kJsChannel = 4308;
inline constexpr int kJsTag = 4309;
inline constexpr int kJsRx = 4310;
inline constexpr int kJsTx = 4311;
inline constexpr int kJsTxOff = 4312;
inline constexpr int kJsWide = 4313;
inline constexpr int kJsNarrow = 4314;
inline constexpr int kJsHighPower = 4315;
inline constexpr int kJsLowPower = 4316;
inline constexpr int kJsRxTone = 4317;
inline constexpr int kJsTxTone = 4318;
inline constexpr int kJsScanned = 4319;
inline constexpr int kJsPriority = 4320;
inline constexpr int kJsSettings = 4321;
inline constexpr int kJsPowerOnText = 4322;
inline constexpr int kJsBeep = 4323;
inline constexpr int kJsOn = 4324;
inline constexpr int kJsOff = 4325;
inline constexpr int kJsTimeout = 4326;
inline constexpr int kJsKeys = 4327;
inline constexpr int kJsSerials = 4328;
inline constexpr int kJsSha256 = 4329;
// Files through the door, the archive before a write, the fleet log.
inline constexpr int kNotARegularFile = 5000;
inline constexpr int kFileCannotOpen = 5001;
inline constexpr int kFileCannotWrite = 5002;
inline constexpr int kTraceFailed = 5005;
inline constexpr int kArchiveTampered = 5006;
inline constexpr int kArchiveBeforeWriteAsk = 5007;
inline constexpr int kArchiveBeforeWriteRefused = 5008;
inline constexpr int kLogRefused = 5009;
inline constexpr int kReadArchiveOrphan = 5010;
// The port doctor: a path that is no device, named for what it is.
inline constexpr int kDoctorLinkLoop = 5011;
inline constexpr int kDoctorIsFolder = 5012;
inline constexpr int kDoctorIsSocket = 5013;
inline constexpr int kDoctorIsFifo = 5014;
// The guard before a write: another radio than the one the list was made for;
// "%1": the radio's serial number, "%2": the list's.
inline constexpr int kOtherRadioConnected = 5050;
// A text composed of others, whole in "%1".
inline constexpr int kComposedMessage = 5051;
// Status line after a read replaced a modified document.
inline constexpr int kReadReplacedEdits = 5052;
// A fleet radio's or a write's outcome when the verify was cancelled.
inline constexpr int kWrittenVerifyCancelled = 5053;
// A second start's line on stderr; the guard off, "%1": the refused folder.
inline constexpr int kAlreadyRunning = 5054;
inline constexpr int kInstanceGuardOff = 5055;
// The write with its verify, announced: the change list's line on the power
// cycles, the no-archive question with it, the verify's title and status.
inline constexpr int kCyclesWithVerify = 5300;
inline constexpr int kCyclesWithoutVerify = 5301;
inline constexpr int kNoArchivedReadVerify = 5302;    // question, "%1": serial number
inline constexpr int kNoArchivedReadNoVerify = 5303;  // question, "%1": serial number
inline constexpr int kVerifyWindowTitle = 5304;
inline constexpr int kVerifyPowerCycle = 5305;  // the verify's status line in place of 94
// The job sheet's tables, key names and the note on its SHA-256.
inline constexpr int kJsColChannel = 5310;
inline constexpr int kJsColTag = 5311;
inline constexpr int kJsColRx = 5312;
inline constexpr int kJsColTx = 5313;
inline constexpr int kJsColWidth = 5314;
inline constexpr int kJsColPower = 5315;
inline constexpr int kJsColRxTone = 5316;
inline constexpr int kJsColTxTone = 5317;
inline constexpr int kJsColScan = 5318;
inline constexpr int kJsColPriority = 5319;
inline constexpr int kJsHigh = 5320;
inline constexpr int kJsLow = 5321;
inline constexpr int kJsYes = 5322;
inline constexpr int kJsKeySide = 5323;
inline constexpr int kJsKeyA = 5324;
inline constexpr int kJsKeyB = 5325;
inline constexpr int kJsKeyC = 5326;
inline constexpr int kJsListSeparator = 5327;
inline constexpr int kJsRadios = 5328;
inline constexpr int kJsColSerial = 5329;
inline constexpr int kJsColAni = 5330;
inline constexpr int kJsColProgrammed = 5331;
inline constexpr int kJsSha256Note = 5332;
inline constexpr int kFleetLogSaved = 5333;  // "%1": the log file
// The cable test inside the serial port dialog: the device is chosen above,
// not in the INI file. "%1": the port as chosen.
inline constexpr int kTestNoDevice = 5306;
inline constexpr int kTestNotSerial = 5307;
inline constexpr int kTestNoDeviceWin = 5308;
// Why a scripted alignment setting does not fit the radio read. "%1": the
// channel, or the value.
inline constexpr int kAlignNoChannel = 5900;
inline constexpr int kAlignChannelUnused = 5901;
inline constexpr int kAlignNoTransmitTone = 5902;
inline constexpr int kAlignValueRange = 5903;
// A fleet run's --ani-start refused. kAniCodeTooLong: "%1" the radio, "%2"
// the digits of the start.
inline constexpr int kAniStartDigits = 5904;
inline constexpr int kAniCodeTooLong = 5905;
// A support bundle that cannot be packed. "%1": the entry, or the bundle.
inline constexpr int kTarNameUnfit = 5906;
inline constexpr int kGzipFailed = 5907;
// Questions and cautions of the editing and alignment.
inline constexpr int kBandChangeQuestion = 50;
inline constexpr int kCopyChannelQuestion = 53;  // "%1" from, "%2" to
inline constexpr int kAlignmentCaution = 110;    // question
// Titles, versions and panes.
inline constexpr int kVersion = 120;             // the version number
inline constexpr int kHelpLineBlank = 121;       // a single space
inline constexpr int kDocumentTemplate = 128;    // its first line: the service mode's title
inline constexpr int kFrameTitle = 135;
inline constexpr int kVersionLine = 1006;        // "%1": kVersion
inline constexpr int kIdleStatus = 57345;        // the status bar's help line when idle
inline constexpr int kKeyOperationPane = 59143;  // "[ Key Operation ]"
// The two help texts, paragraph by paragraph.
inline constexpr int kGetStartedHeading = 60;
inline constexpr int kGetStartedWelcome = 61;
inline constexpr int kGetStartedFeatures = 62;
inline constexpr int kGetStartedConfigure = 63;
inline constexpr int kGetStartedRead = 64;
inline constexpr int kProblemsHeading = 66;
inline constexpr int kProblemsSystem = 67;
inline constexpr int kProblemsSoftware = 68;
inline constexpr int kProblemsDrivers = 69;
inline constexpr int kProblemsRestart = 70;
inline constexpr int kProblemsLoadedDrivers = 71;
inline constexpr int kProblemsCable = 72;
inline constexpr int kProblemsCableSet = 73;
inline constexpr int kProblemsNinePin = 74;
inline constexpr int kProblems25Pin = 75;
inline constexpr int kProblemsExtensions = 76;
inline constexpr int kProblemsBothPieces = 77;
inline constexpr int kProblemsSignalLevel = 103;
inline constexpr int kProblemsBattery = 104;
// The grid's step names ("%1": channel numbers).
inline constexpr int kStepEdit = 4700;      // "编辑信道%1"
inline constexpr int kStepPaste = 4701;     // "粘贴到信道%1"
inline constexpr int kStepCopy = 4702;      // "复制信道%1"
inline constexpr int kStepFillDown = 4703;  // "向下填充信道%1"
inline constexpr int kStepInsert = 4704;    // "插入信道%1"
inline constexpr int kStepDelete = 4705;    // "删除信道%1"
inline constexpr int kStepMoveUp = 4706;    // "上移信道%1"
inline constexpr int kStepMoveDown = 4707;  // "下移信道%1"
inline constexpr int kStepClear = 4708;     // "清除信道%1"
inline constexpr int kStepChange = 4709;    // "更改" (a change no command named)
// Why a value pasted or filled into the grid is refused.
inline constexpr int kNotInUse = 4720;
inline constexpr int kNoTags = 4721;
inline constexpr int kBadTag = 4722;
inline constexpr int kBadFrequency = 4723;
inline constexpr int kBadTone = 4724;
inline constexpr int kBadSquelch = 4725;
inline constexpr int kVexoNeedsDcs = 4726;
inline constexpr int kEmptyPair = 4727;
inline constexpr int kTakesOnly = 4728;
inline constexpr int kPasteRefused = 4730;  // the box around one of the above
// What an entry in the grid became.
inline constexpr int kSnapToUpper = 4740;
inline constexpr int kSnapToLower = 4741;
inline constexpr int kSnapToStep = 4742;
inline constexpr int kNoSuchTone = 4743;
inline constexpr int kInsertWouldDrop = 4750;  // status line
// The grid columns' help lines (kColumnHelpBase + column 0..19) and the
// keys line under each column's tooltip.
inline constexpr int kColumnHelpBase = 4800;
inline constexpr int kColumnTipKeys = 4820;
// Whole channel rows (Copy Channel Rows, Paste Channel Rows).
inline constexpr int kStepPasteRows = 5800;    // step name, "%1": the channels
inline constexpr int kNoChannelRows = 5801;    // the clipboard holds none
inline constexpr int kRowsDoNotFit = 5802;     // "%1": first channel, "%2": rows
inline constexpr int kRowsOutsideBand = 5803;  // "%1" row, "%2" MHz, "%3" limits, "%4" band
inline constexpr int kRowsCopied = 5804;       // status line, "%1": the channels
}  // namespace sid

// The text of `id` as stored, in Chinese ("\r\n" is a line break), or an
// empty view when the table has no such id.
std::string_view StringText(int id);

// The language of the core's texts: Chinese (the default, the texts as
// stored) or English (translations/rp58win_en.ts, compiled into the core).
// Set once at start-up, before any worker runs.
void SetTextLanguage(TextLanguage language);
TextLanguage CurrentTextLanguage();

// `source`, a Chinese text of translation context `context`, in the current
// language; `source` itself when the language is Chinese or the text has no
// translation.
std::string_view TranslateText(std::string_view context, std::string_view source);

// The translation context of the GUI's own texts (Tr()), whose names of
// fields and places the core's comparison of documents shares.
inline constexpr char kGuiTextContext[] = "RP58Win";

// The .ts translation of `source` in `context` with Tr()'s
// `disambiguation` (the message's comment), whatever the current language,
// or an empty view.
std::string_view EnglishText(std::string_view context, std::string_view source,
                             std::string_view disambiguation = {});

// `source` in `language`: itself in Chinese; in English its translation, or
// itself when the .ts has none (a name the same in both languages).
std::string_view TextIn(TextLanguage language, std::string_view context, std::string_view source,
                        std::string_view disambiguation = {});

// StringText(id) in the current language.
std::string_view LocalText(int id);

// Every id of the table, ascending (for tools and tests that walk all texts).
std::vector<int> StringIds();

// `text` with every "%1" replaced by `arg`; text coming from `arg` is not
// scanned again.
std::string SubstituteArg(std::string_view text, std::string_view arg);

// The English text of `id` (translations/rp58win_en.ts), whatever the
// current language, or an empty view.
std::string_view EnglishStringText(int id);

// LocalText(id) with "%1" replaced by `arg`.
std::string FormatString(int id, std::string_view arg = {});

}  // namespace rp58
