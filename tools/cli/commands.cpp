/*
 * Holds the table that drives rp58-cli and the small functions that read it. The argument parser
 * and both help screens work from the rows, so a row decides which options and how many operands
 * get through before its Run function is called. A command line passes through FindCommand first;
 * the row it returns is then used for parsing, for running, and for UsageLine or UsageError when
 * the arguments don't fit. The table is constant and lives as long as the program, which is why
 * its rows are handed out by pointer and span instead of being copied.
 */
#include "commands.h"

#include <algorithm>

#include "cli_text.h"

namespace rp58::cli {
namespace {

// Fields are positional: name, synopsis, summary, description, options with a value, least and
// most operands, Run function, then the flags. A row that ends at its Run function has no flags.
// The synopsis is only printed, so a change to the option lists or operand counts has to be
// repeated there and in the description by hand. The parser can't tell that an option is required:
// "read OUT.p58" without --device passes its checks and reaches RunRead. A row accepts --trace
// only if it lists it. In align the word show or set is the one operand, hence 1 and 1.
const std::vector<Command> kCommands = {
    {"new",
     "[--band vhf|uhf] OUT.p58",
     CliNoop("写入一个新文档"),
     CliNoop("按各设置组的默认值写入一个新的 430 字节文档。\n"
             "  --band vhf   VHF 电台（默认）\n"
             "  --band uhf   UHF 电台：UHF 波段默认值，所有信道为 450.0 MHz\n"),
     {"--band"},
     1,
     1,
     RunNew},
    {"repack",
     "IN.p58 OUT.p58",
     CliNoop("载入文档，解包再打包，然后写入"),
     CliNoop("像桌面工具的命令行那样载入 IN.p58（422 字节的文件以分割 0.0 载入），\n"
             "解包所有设置组，再重新打包（同时更新校验和），并将 430 字节的结果写入 OUT.p58。\n"),
     {},
     2,
     2,
     RunRepack},
    {"hexdump",
     "FILE.p58",
     CliNoop("打印文档的原始数据视图"),
     CliNoop("打印原始数据视图的 28 行：一行表头，然后每行为地址和 16 个十六进制字节\n"
             "（422 个数据字节，然后是分割的 8 个字节）。单元之间以一个空格分隔；空单元为空。\n"),
     {},
     1,
     1,
     RunHexdump},
    {"report",
     "[--job-sheet [--dealer TEXT] [--customer TEXT] [--log LOG.csv] [--lang zh|en]] FILE.p58",
     CliNoop("以文本打印文档的打印报表"),
     CliNoop("按页面所示逐行打印报表（各列以空格对齐，保留行尾空格）。\n"
             "文件名如报表中所示：名称和扩展名，不含目录。\n"
             "  --job-sheet      改为打印作业单：给客户的一页浅白说明（文档，日期，经销商和\n"
             "                   客户，信道，对用户重要的设置，已编程电台的序列号，映像的\n"
             "                   SHA-256）\n"
             "  --dealer TEXT    经销商（默认：./RP58Win.ini 的 [JobSheet] Dealer）\n"
             "  --customer TEXT  客户（默认：[JobSheet] Customer）\n"
             "  --log LOG.csv    已编程电台的序列号，取自 rp58-cli program 的批量日志\n"
             "                   （默认：文档自己的）\n"
             "  --lang zh|en     作业单的语言（默认：按语言环境）\n"),
     {"--dealer", "--customer", "--log", "--lang"},
     1,
     1,
     RunReport,
     {"--job-sheet"}},
    {"export-csv",
     "[--format rp58|chirp] FILE.p58 [OUT.csv]",
     CliNoop("将信道列表写为CSV"),
     CliNoop("将 FILE.p58 的 16 个信道写为 CSV（RFC 4180，UTF-8）：一行表头，然后每个信道一行，\n"
             "包含所有信道字段；频率以 MHz 为单位，保留全部位数及其步进；音码如表格所示\n"
             "（“C- 67.0”，“D-023”，“-------”），标志为 0/1。不给出 OUT.csv 时，列表写到标准输出。\n"
             "  --format chirp  改为写 CHIRP 的 CSV：每个使用中的信道一行（Location 为信道号，\n"
             "                  Name 为标签），发射为单工、split 或 off，音频为 Tone、TSQL、DTCS 或\n"
             "                  Cross，DCS 极性取自硬件设置；CHIRP 没有列的内容（ANI、二音等）\n"
             "                  不写出，并在标准错误输出上说明一次\n"),
     {"--format"},
     1,
     2,
     RunExportCsv},
    {"import-csv",
     "FILE.p58 IN.csv OUT.p58",
     CliNoop("从CSV更改信道列表"),
     CliNoop("载入 FILE.p58，用 IN.csv 的信道更改它，并将结果写入 OUT.p58。\n"
             "我们自己的 CSV（由 export-csv 写出）：各列按名称查找，顺序不限，可以只有部分列（其余列\n"
             "保持原值）和部分行（只更改有行的信道）；分隔符为逗号、分号或制表符（由表头判断），\n"
             "分隔符不是逗号时数字可用小数逗号。表头以 Location 开始的文件是 CHIRP 的 CSV：\n"
             "它就是整个信道表，第 k 行（按 Location）成为信道 k，没有行的信道设为未用；\n"
             "名称改为大写并截为 8 个字符，每处更改都会打印出来。\n"
             "先检查每个字段：频率在波段内且可存储，音码在音码表中，数字在范围内，信道标识字符\n"
             "在允许的字符集中，至多一个主信道和一个拨号扫描信道。有任何字段被拒绝时不写入\n"
             "任何内容，并打印行、列、文本和原因。\n"),
     {},
     3,
     3,
     RunImportCsv},
    {"cable-test",
     "--device PATH",
     CliNoop("检查编程电缆和串口"),
     CliNoop("逐个发送一组对电台无意义的字节，检查电缆是否返回每个字节。打印一行：\n"
             "电缆和串口正常，或出了什么问题。正常时退出状态为 0，否则为 1。\n"
             "  --device PATH   串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4\n"
             "                  （默认 /dev/ttyS0../dev/ttyS3）\n"),
     {"--device"},
     0,
     0,
     RunCableTest},
    {"read",
     "--device PATH [--trace FILE] OUT.p58",
     CliNoop("将电台存储器读入一个新文档"),
     CliNoop("像 电台操作 > 读取 那样读取电台存储器，并以分割 0.0 的 430 字节文档写入 OUT.p58。\n"
             "提示时请将电台关闭再开启。读取结果也保存在读取档案中（$XDG_DATA_HOME/rp58win/reads，\n"
             "或 ~/.local/share/rp58win/reads）；标准错误输出会给出文件名。\n"
             "状态行和进度条输出到标准错误；Ctrl+C 取消，不写入任何内容。\n"
             "  --device PATH   串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4\n"
             "                  （默认 /dev/ttyS0../dev/ttyS3）\n"
             "  --trace FILE    同时把线路上的每个字节连同方向和时间以 JSON 行写入 FILE\n"
             "                  （最后一次传送的记录总保存在\n"
             "                  ~/.local/share/rp58win/last-transfer.jsonl）\n"),
     {"--device", "--trace"},
     1,
     1,
     RunRead},
    {"write",
     "--device PATH [--show-changes [--yes]] [--verify] [--no-archive] [--lang zh|en] [--trace FILE] "
     "FILE.p58",
     CliNoop("将文档写入电台"),
     CliNoop("像 电台操作 > 写入 那样将 FILE.p58 写入电台：先读取电台，拒绝硬件不同的电台，\n"
             "保留电台自己的出厂校准，生产编号和序列号，然后写入。FILE.p58 本身不变。\n"
             "读取结果保存在读取档案中。Ctrl+C 取消。\n"
             "  --device PATH   串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4\n"
             "                  （默认 /dev/ttyS0../dev/ttyS3）\n"
             "  --show-changes  传送前，对照此文档序列号最后一次存档的读取，逐个字段打印写入\n"
             "                  将改变的内容，并询问是否继续（仅在终端上）；如果电台与该读取\n"
             "                  不同，写入停止\n"
             "  --yes           不询问\n"
             "  --verify        写入后再次读取电台（提示时将电台关闭再开启）并比较；有差异\n"
             "                  即为错误\n"
             "  --no-archive    电台原有的数据未能存档时仍然写入（默认：不写入）\n"
             "  --lang zh|en    更改列表的语言（默认：按语言环境）\n"
             "  --trace FILE    同时把线路上的每个字节连同方向和时间以 JSON 行写入 FILE\n"
             "                  （最后一次传送的记录总保存在\n"
             "                  ~/.local/share/rp58win/last-transfer.jsonl）\n"),
     {"--device", "--lang", "--trace"},
     1,
     1,
     RunWrite,
     {"--show-changes", "--yes", "--verify", "--no-archive"}},
    {"diff",
     "[--lang zh|en] A.p58 B.p58",
     CliNoop("列出两个文档之间的差异"),
     CliNoop("对 A.p58 到 B.p58 之间每个不同的字段打印一行，用表格和对话框所示的文字\n"
             "（“信道 5，接收频率：150.00000 → 151.25000”）；没有字段显示的字节按偏移量列出。\n"
             "退出状态：0 相同（不打印），1 不同，2 出错（文件无法读取或不是 430 字节的文档）。\n"
             "  --lang zh|en    字段名称的语言（默认：按语言环境：zh... 为中文，其他为英文）\n"),
     {"--lang"},
     2,
     2,
     RunDiff},
    {"ports",
     "[--lang zh|en]",
     CliNoop("列出串口及 Linux 所知的信息"),
     CliNoop("列出串口：设备，./RP58Win.ini 中映射到它的 COM 名，它的 /dev/serial/by-id 名称，\n"
             "USB 厂商和产品（编号和名称）及驱动程序，以及 FTDI 适配器的延迟定时器。\n"
             "  --lang zh|en    输出的语言（默认：按语言环境）\n"),
     {"--lang"},
     0,
     0,
     RunPorts},
    {"doctor",
     "--device PATH [--wait SECONDS] [--lang zh|en]",
     CliNoop("查明为何连接不到电台"),
     CliNoop("逐步检查设备，说出故障的原因及解决办法：没有此设备（以及插入了哪些适配器），\n"
             "没有权限（所属用户组和加入该组的命令），被占用（被哪个程序），brltty 或\n"
             "ModemManager 接管适配器，FTDI 适配器的低延迟模式；然后通过回波测试电缆，再看\n"
             "--wait 秒内（默认 3）是否有电台应答读取请求。有电台应答时退出状态为 0，否则为 1。\n"
             "  --device PATH   串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4\n"
             "                  （默认 /dev/ttyS0../dev/ttyS3）\n"
             "  --lang zh|en    建议的语言（默认：按语言环境）\n"),
     {"--device", "--wait", "--lang"},
     0,
     0,
     RunDoctor},
    {"align",
     "show|set --device PATH [--channel C --item K --value V ...] [--yes] [--trace FILE]",
     CliNoop("显示或设置电台的出厂校准（高级设置模式）"),
     CliNoop("不用对话框的 电台操作 > 高级设置，用于生产台。两者都先读取电台（提示时将电台\n"
             "关闭再开启；读取结果保存在读取档案中），进入其高级设置模式，最后再退出。\n"
             "  show            按使用中的每个信道，像高级设置对话框那样打印信道的值和六个项目\n"
             "                  的值；不写入任何内容\n"
             "  set             按顺序像调整对话框的确定那样应用每组 --channel/--item/--value\n"
             "                  （项目 0 到 4 时电台会发射），然后将调整后的存储器写入电台\n"
             "  --channel C     信道 1..16（使用中）\n"
             "  --item K        0 功率，1 话筒，2 频偏，3 亚音，4 频率，5 灵敏度（数字或名称）\n"
             "  --value V       0..255\n"
             "  --yes           不询问即确认警告（没有终端时必须给出）\n"
             "  --device PATH   串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4\n"
             "                  （默认 /dev/ttyS0../dev/ttyS3）\n"
             "  --trace FILE    同时把线路上的每个字节以 JSON 行写入 FILE\n"),
     {"--device", "--channel", "--item", "--value", "--trace"},
     1,
     1,
     RunAlign,
     {"--yes"}},
    {"history",
     "[--diff] [--lang zh|en] SERIAL",
     CliNoop("列出一台电台（序列号）的读取记录"),
     CliNoop("按时间顺序列出读取档案中序列号为 SERIAL 的电台的每次读取：时间，型号，波段，\n"
             "类型（最后一次写入前的读取带有标记），写入的文档，SHA-256 和文件。\n"
             "  --diff           改为列出最后两次读取之间每个不同的字段（如 diff 命令）；\n"
             "                   退出状态：0 相同，1 不同，2 读取少于两次或无法读取\n"
             "  --lang zh|en     字段名称和消息的语言\n"),
     {"--lang"},
     1,
     1,
     RunHistory,
     {"--diff"}},
    {"support-bundle",
     "[--device PATH] [--lang zh|en] OUT.tar.gz [DOC.p58]",
     CliNoop("保存支持信息（一个 .tar.gz 文件）"),
     CliNoop("把支持所需的信息写入 OUT.tar.gz（用 tar tzf 查看）：上次传输的线路跟踪，\n"
             "读取档案中最新的读取，DOC.p58（若给出），本工具，Qt 和系统的版本，对所配置串口\n"
             "（./RP58Win.ini 的 COM_PORT）运行连接诊断的结果，以及去掉访问码散列的 RP58Win.ini；\n"
             "CONTENTS.txt 列出其中的文件和未能加入的内容。\n"
             "  --device PATH    诊断此设备（或 COM1..COM4），而不是所配置的串口\n"
             "  --lang zh|en     消息的语言\n"),
     {"--device", "--lang"},
     1,
     2,
     RunSupportBundle},
    {"program",
     "--device PATH [--count N] [--ani-start CODE] [--plan PLAN.csv] [--log LOG.csv [--resume]] "
     "[--verify] [--no-archive] [--yes] DOC.p58",
     CliNoop("将一个文档逐台写入多台电台（批量）"),
     CliNoop("将 DOC.p58 逐台写入电台，每台都像 电台操作 > 写入 那样：先读取电台（保存在读取\n"
             "档案中），拒绝硬件不同的电台，保留电台自己的出厂校准，生产编号和序列号。\n"
             "两台之间提示“连接下一台电台并打开电源”并等待。失败的电台记入日志，接着编程\n"
             "下一台。等待电台时按 Ctrl+C 结束；编程中按 Ctrl+C 则在该台完成后结束，决不在\n"
             "写入中途。每台电台（给出 --count 时全部 N 台）都编程成功时退出状态为 0，否则为 1。\n"
             "  --count N        N 台后停止（默认：直到 Ctrl+C）\n"
             "  --ani-start CODE 给电台 ANI 编码 CODE，CODE+1，...（十进制，保持 CODE 的位数：\n"
             "                   0099 -> 0099，0100，...）；最后一个编码需要更多位数时拒绝\n"
             "  --log LOG.csv    每台电台追加一行（新建时带标题行）：时间，序列号，生产编号，\n"
             "                   型号，波段，ANI，结果（ok 或失败原因），写入的映像和之前读取的\n"
             "                   映像的 SHA-256（均为分割 0 的 430 字节文档），位置，标签和计划值\n"
             "  --plan PLAN.csv  每台电台自己的值：标题行给出 Serial 或 Position（1 = 第一台），\n"
             "                   以及 ANI，Label 和 <信道>.<列>（信道表 CSV 的列名，如 3.Tag，\n"
             "                   5.Receive）；开始前检查整个计划，有不合适的行则不写入任何电台\n"
             "  --resume         按 --log 继续：日志中已编程的序列号不再写入，ANI 编码和位置\n"
             "                   从最后一台已编程的电台之后继续（--count 为整个批次的数量）\n"
             "  --verify         每台写入后再读回（提示时将电台关闭再开启）并比较；有差异则该台\n"
             "                   失败\n"
             "  --no-archive     电台原有的数据未能存档时仍然写入该台（默认：该台不写入，记为失败）\n"
             "  --yes            开始前不询问（仅在终端上询问）\n"
             "  --lang zh|en     消息和日志结果的语言\n"
             "  --device PATH    串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4\n"
             "                   （默认 /dev/ttyS0../dev/ttyS3）\n"
             "  --trace FILE     同时把线路上的每个字节以 JSON 行写入 FILE\n"),
     {"--device", "--count", "--ani-start", "--plan", "--log", "--lang", "--trace"},
     1,
     1,
     RunProgram,
     {"--verify", "--yes", "--resume", "--no-archive"}},
};

}  // namespace

// The span refers to the table itself, so it costs nothing to call this repeatedly, and rows come
// back in table order, which is also the order of the general help. The vector is filled during
// static initialization: code that runs from a static initializer in another source file could see
// it still empty, so call this only once main has started.
std::span<const Command> Commands() { return kCommands; }

// Returns the row itself, not a copy. The pointer stays valid until the program ends, because the
// constant vector can't grow or move its elements, and the caller must not delete it. The result
// is null for an unknown name, so it has to be tested before use; Main does so and turns null into
// the unknown command message with exit status 2.
const Command* FindCommand(std::string_view name) {
  // The comparison is exact, in length and in case: "rep" finds neither repack nor report, and
  // "Diff" doesn't find diff. An empty name finds nothing, since no row has one. If two rows were
  // given the same name, the first would win and the second could not be reached, so a new row
  // needs a name of its own. A linear scan is enough for a table this short that is searched once
  // per run.
  const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                               [&](const Command& c) { return c.name == name; });
  // The end iterator must not be dereferenced, so it becomes null before the address is taken.
  // Otherwise &*it turns the iterator into a plain pointer to the element inside the vector.
  return it == kCommands.end() ? nullptr : &*it;
}

// The line break is part of the returned text, so callers add none of their own; PrintCommandHelp
// adds one more to get an empty line before the description. The text is built anew at each call,
// and therefore follows a language set after the table was filled.
std::string UsageLine(const Command& command) {
  // Name and synopsis are joined first, because the translated pattern has a single place to fill:
  // for diff, %1 becomes "diff [--lang zh|en] A.p58 B.p58". Both are string views, for which C++20
  // has no operator +, hence the conversion to std::string. They hold command names and option
  // syntax, so they go in untranslated.
  return CliFormat("用法：rp58-cli %1\n",
                   std::string(command.name) + " " + std::string(command.synopsis));
}

// Reports the mistake and hands back the status in one step, so that a caller can write "return
// UsageError(...)". It doesn't end the program: the caller has to return the value for the status
// to become 2. The problem text should already be in the current language and have no line break
// at its end, since it is printed as it is and followed by one.
Exit UsageError(const Command& command, std::string_view problem, Context& context) {
  // Everything goes to the error stream, so standard output stays free of messages when it is
  // redirected to a file. Three lines come out: the problem, the usage line, and the hint to try
  // --help. The problem is streamed and not used as a pattern, so a "%1" that the user typed in an
  // option name is shown unchanged at this point.
  context.err << "rp58-cli " << command.name << ": " << problem << "\n"
              << UsageLine(command) << CliFormat("请试“rp58-cli %1 --help”。\n", command.name);
  // Differs from Exit::Failure so that a script can tell a mistyped command line from a command
  // that ran and failed.
  return Exit::Usage;
}

}  // namespace rp58::cli
