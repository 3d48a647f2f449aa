/*
 * Turns message ids into display text and, when English is the current language, swaps each text
 * for its translation. An id goes through StringText, a binary search in a compile-time table; the
 * text found there, not the id, is then the key into a second table of translations. A text
 * without a translation is shown as it stands. The state that can change is an atomic language
 * setting, read anew by each TranslateText call, and an index of the translations that is built on
 * first use. FormatString fills in its argument last, because a filled-in text would no longer
 * match its key.
 */
#include "base/string_table.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <string>
#include <unordered_map>

namespace rp58 {
namespace {

// An id and the text it stands for. The views point at string literals, so a text stays valid for
// the whole run and can be handed out without a copy. The rows give the two fields by position, so
// id has to stay first. The ids have gaps, such as 64 followed by 66, which is why the table is
// searched and not indexed.
struct StringEntry {
  int id;
  // Also the key for the English version: if even a line break changes here but not in the
  // translation's source, the lookup misses and this text is shown in English mode too. Some texts
  // are English already and take the same path. A text with a line break inside, such as 57601, is
  // returned whole; nothing here splits it.
  std::string_view text;
};

// One table for the whole program, sorted by id. Add new texts in id order.
constexpr StringEntry kStrings[] = {
    {32, "文件打开错误\r\nFile Name = %1"},
    {33, "文件写入错误"},
    {34, "文件读取错误\r\nFile Name = %1"},
    {35, "文件打开错误\r\n%1"},
    {36, "是否写入默认文件?"},
    {37, "文件不能打开.\r\n文件格式不合法或不支持"},
    {49, "文件属性为只读.\r\nFile Name = %1"},
    {50, "改变工作波段?\r\nFrequencies will be invalid"},
    {53, "Do you copy Ch%1 data to Ch %2?\n(Only visible columns)"},
    {60, "   GET STARTED\r\n"},
    {61,
     "   (1) Welcome to the RP58 programming software for the\r\n"
     "       Torvane KR-416/418 portable transceiver.\r\n"},
    {62,
     "       The radio has numerous features and options.\r\n"
     "       Please read the Getting Started and How To help\r\n"
     "       files first."},
    {63,
     "   (2) Review the configuration settings under Files -\r\n"
     "       Configure and set them for your computer (display\r\n"
     "       type), the programming cable connection (COM port)\r\n"
     "       and the printer connection (LPT port)."},
    {64,
     "   (3) To read a radio:\r\n"
     "     - Connect the two-piece LK-37 cable between the\r\n"
     "       computer's 9-pin COM port and the radio's MIC/SP\r\n"
     "       jack.\r\n"
     "     - Open \"Radio\" in the menus and select \"Upload\".\r\n"
     "     - Follow the instructions on the screen and wait a\r\n"
     "       few seconds until the upload completes."},
    {66,
     "   PROGRAMMING PROBLEMS\r\n"
     "\r\n"
     "   Communication problems between the software and the\r\n"
     "   radio are by far the most frequent programming\r\n"
     "   problems. Common problems and their cures follow."},
    {67,
     "   (1) Operating system conflicts\r\n"
     "     - Conflicts are common with Windows 95/98/ME/NT4/2000.\r\n"
     "     - Internet Explorer 4.0 or higher is required.\r\n"
     "     - Windows 98/NT4 or higher is recommended."},
    {68, "   (2) Software conflicts\r\n"},
    {69,
     "     - Communication or device drivers and resident\r\n"
     "       programs that use the same COM port or interrupt\r\n"
     "       can prevent upload and download, even on computers\r\n"
     "       that program other Torvane radios.\r\n"},
    {70,
     "     - If you suspect this, restart the computer so that\r\n"
     "       only the operating system and the RP58 software\r\n"
     "       run.\r\n"},
    {71,
     "     - Many computers load mouse, modem and sound drivers\r\n"
     "       without asking.\r\n"},
    {72, "   (3) Programming cable problems\r\n"},
    {73,
     "     - Use only the LK-37 programming cable set or its\r\n"
     "       successors, and no other cables.\r\n"},
    {74,
     "     - Plug its 9-pin D-sub plug directly into a 9-pin\r\n"
     "       COM port.\r\n"},
    {75,
     "     - On a 25-pin port use a compatible 9-to-25-pin\r\n"
     "       adapter, not a null-modem adapter.\r\n"},
    {76,
     "     - Extension cables, A/B switch boxes and the like\r\n"
     "       between the cable and the port can cause problems.\r\n"},
    {77,
     "     - Use both pieces of the cable: the 3-contact\r\n"
     "       mini-stereo plug of the main part fits the radio's\r\n"
     "       jack but does not program it. Attach the short\r\n"
     "       pigtail adapter and insert its 4-contact plug into\r\n"
     "       the jack.\r\n"},
    {80, "串口错误"},
    {81, "检查是否连接到COM %1"},
    {83, "读取完成"},
    {87, "硬件设置不匹配!"},
    {89, "写入完成"},
    {90, "读取功能"},
    {91, "写入功能"},
    {94, "将设备关闭并重新开启"},
    {95, "请等待"},
    {96, "通讯错误"},
    {97, "超时 2\r\nconnected to ERR\""},
    {98, "超时 4"},
    {99, "BCC 错误"},
    {100, "覆盖原始数据"},
    {101, "数据错误"},
    {102, "重试 %1"},
    {103,
     "   (4) Data signal level and EEPROM write voltage\r\n"
     "     - A weak laptop battery may not give enough signal\r\n"
     "       level: run the laptop from its AC supply.\r\n"},
    {104,
     "     - A nearly discharged radio battery may not give\r\n"
     "       enough voltage to write the EEPROM: replace it with\r\n"
     "       a charged one.\r\n"},
    {110,
     "CAUTION: You are about to enter the Alignment mode. All alignment\r\n instructions printed "
     "in the KR-416/-418 Service Manual must be followed."},
    {120, "1.01"},
    {121, " "},
    {128,
     "RP58Win for KR-416/418 (M)\n\nRP58 for KR-416/418 (M)\n\n\nRP58.Document\nRP58 Document"},
    {135, "RP58Win for KR-416/418"},
    {1006, "RP58 Ver%1w"},
    {2000, "Master Oscillator Frequency\n0..99.9MHz"},
    {2001, "First Intermediate Frequency Offset\n0..99.9MHz"},
    {2005, "Change Radio model KR-416/KR-418\n<SELECT>"},
    {2006, "Change operating frequency band\n<SELECT>"},
    {2007, "Change Adjustment frequency range\n<SELECT>"},
    {2008, "Hide Side/Low Side Injection\n<SELECT>"},
    {2009, "Channel Spacing\n<SELECT>"},
    {2010, "DCS Receive Data Polarity\n<SELECT>"},
    {2011, "DCS Transmit Data Polarity\n<SELECT>"},
    {2012, "SQL release time\n<SELECT>"},
    {2013, "SQL attack time\n<SELECT>"},
    {2014, "SQL hysterisis\n<SELECT>"},
    {2015, "Receive Save Off Time\n<SELECT>"},
    {2016, "CTCSS Release Time\n<SELECT>"},
    {2017, "Temperature Table\n<SELECT>"},
    {2101, "Time spent checking for carrier per channel before resume scan\n<SELECT>"},
    {2102, "Time spent checking for carrier per channel before resume scan\n<SELECT>"},
    {2103, "Enable / Disable check carrier at PRI channel\n<SELECT>"},
    {2104, "Time interval to check carrier at PRI channel\n<SELECT>"},
    {2105, "Radio will transpond after calling radio stops transmitting\n<SELECT>"},
    {2106, "Channel to revert to when PTT is pressed during scanning\n<SELECT>"},
    {2150, "Edit Power-ON Alpha Tag display"},
    {2153, "Maximum transmit time allowed when TOT is select for a channel\n<SELECT>"},
    {2154, "Transmit inhibit time applied when TOT is violated\n<SELECT>"},
    {2155, "Transmit inhibit time applied after releasing PTT button\n<SELECT>"},
    {2156, "Determine the proportion of receiver on and off time\n<SELECT>"},
    {2157, "Adjustment MIC gain\n<SELECT>"},
    {2250, "Specify [SIDE] Key function\n<SELECT>"},
    {2251, "Specify [A] Key function\n<SELECT>"},
    {2252, "Specify [B] Key function\n<SELECT>"},
    {2253, "Specify [C] Key function\n<SELECT>"},
    {2400, "Production Number (Programmed by Manufacturer)"},
    {2401, "Serial Number (Programmed by Manufacturer)"},
    {2500, "Eanble/Disable Beep\n<SELECT>"},
    {2501, "Squelch Tail Elimination\n<SELECT>"},
    {2502, "Enable/Disable Bell\n<SELECT>"},
    {2503, "Enable/Disable LED Lighting\n<SELECT>"},
    {2504, "LCD Lighting mode\n<SELECT>"},
    {2505, "Enable/Disable Radio to Radio Clone\n<SELECT>"},
    {2506, "HX-52/Speaker-Mic\n<SELECT>"},
    {2507, "Amount of time required to press the key to have action taken\n<SELECT>"},
    {2520, "Automatic offset above RX applied to TX frequency\n-99.9 .. +99.9MHz"},
    {3001, "ANI Transmit Method\n<SELECT>"},
    {3002, "Delay Time between PTT pressed and first code out\n<SELECT>"},
    {3003, "Time Duration for each digit\n<SELECT>"},
    {3004, "ANI/Speed Dial Code (Max. 15 digits)\n<ENTER>"},
    {3401, "Automatic reset after scan resume time 2 expired\n<SELECT>"},
    {3402, "Automatic reset timer\n<SELECT>"},
    {3403, "Primary Group call selection\n<SELECT>"},
    {3404, "Secondary Group call selection\n<SELECT>"},
    {3405, "Number of times of alert tone will be emitted on paging call  receive\n<SELECT>"},
    {3406, "Select 2-Tone Secondary Page Pair\n<SELECT>"},
    {3407, "Choice between Standard 2-Tone and User Custom 2-Tone\n<SELECT>"},
    {3408, "Select CTCSS/DCS Complement for 2-Tone Pager\n<SELECT>"},
    {3409, "Select Duty \n<SELECT>"},
    {3501, "Select 2Tone Group\n<SELECT>"},
    {3502, "Select 1st Frequency\n<SELECT>"},
    {3503, "Select 2nd Frequency\n<SELECT>"},
    {3504, "Select 2Tone Group\n<SELECT>"},
    {3505, "Select 1st Frequency\n<SELECT>"},
    {3506, "Select 2nd Frequency\n<SELECT>"},
    {3507, "Select 2Tone Group\n<SELECT>"},
    {3508, "Select 1st Frequency\n<SELECT>"},
    {3509, "Select 2nd Frequency\n<SELECT>"},
    {3510, "Select 2Tone Group\n<SELECT>"},
    {3511, "Select 1st Frequency\n<SELECT>"},
    {3512, "Select 2nd Frequency\n<SELECT>"},
    {3513, "Select 2Tone Group\n<SELECT>"},
    {3514, "Select 1st Frequency\n<SELECT>"},
    {3515, "Select 2nd Frequency\n<SELECT>"},
    {3516, "Select 2Tone Group\n<SELECT>"},
    {3517, "Select 1st Frequency\n<SELECT>"},
    {3518, "Select 2nd Frequency\n<SELECT>"},
    {3519, "Select 2-Tone Group\n<SELECT>"},
    {3520, "Select 1st Frequency\n<SELECT>"},
    {3521, "Select 2nd Frequency\n<SELECT>"},
    {3522, "Select 2Tone Group\n<SELECT>"},
    {3523, "Select 1st Frequency\n<SELECT>"},
    {3524, "Select 2nd Frequency\n<SELECT>"},
    {3525, "Select 2Tone Group\n<SELECT>"},
    {3526, "Select 1st Frequency\n<SELECT>"},
    {3527, "Select 2nd Frequency\n<SELECT>"},
    {3528, "Select 2Tone Group\n<SELECT>"},
    {3529, "Select 1st Frequency\n<SELECT>"},
    {3530, "Select 2nd Frequency\n<SELECT>"},
    // Message 80 with the reason a port does not open; "%1": the port as
    // chosen. The part after the first line break also stands alone.
    {4001, "串口错误\r\n%1：没有权限。请把用户加入 dialout 组（sudo usermod -aG dialout $USER），然后重新登录。"},
    {4002, "串口错误\r\n%1：端口正被占用。请关闭占用它的程序，然后重试。"},
    {4003,
     "串口错误\r\n"
     "%1：没有此设备。请插上连接线，或在 RP58Win.ini 的 [Devices] 节中设置此 COM 端口的设备（例如 COM1=/dev/ttyUSB0）。"},
    {4004, "串口错误\r\n%1：不是串口。请在 RP58Win.ini 的 [Devices] 节中设置此 COM 端口的设备。"},
    {4005, "串口错误\r\n%1：端口不接受 9600 波特、8 个数据位、无校验、1 个停止位。"},
    {4006, "串口错误\r\n%1：端口无法打开。"},
    // The device the user named when it is a path, not a COM port.
    {4007, "检查是否连接到%1"},
    {4008, "%1：只有 COM1 到 COM4。"},
    // The cable test; "%1": the device path.
    {4010, "%1：电缆和串口正常（每个字节都已返回）。"},
    {4011, "%1：没有回波。电缆未插在此串口上，或未连接。"},
    {4012, "%1：返回的字节错误。线路有干扰，速率不对，或串口上接有其他设备。"},
    {4013, "%1：测试中设备已断开。"},
    {4020, "插入的USB串口适配器：%1"},
    {4021, "没有插入USB串口适配器。"},
    {4022, "%1：没有访问权限。"},
    {4023, "该设备属于用户组 %1。将用户加入该组：sudo usermod -aG %1 $USER，然后注销并重新登录。"},
    {4024, "占用端口的程序：%1"},
    {4025, "无法查明哪个程序占用端口（其他用户的程序不可见）。"},
    {4026, "brltty 正在运行（进程 %1）：它为盲文显示器接管 CH340、CP210x、FTDI 等USB串口适配器，设备随即消失。不使用盲文显示器时：sudo apt remove brltty"},
    {4027, "ModemManager 正在运行（进程 %1）：它会探测新插入的串口适配器并暂时占用端口。停止它：sudo systemctl stop ModemManager"},
    {4028, "此 FTDI 适配器的低延迟模式关闭（延迟定时器 %1 ms）。本工具打开端口时会打开低延迟模式。"},
    {4029, "%1：电缆正常；打开电台电源来测试电台。"},
    {4030, "电台应答：%1"},
    {4031, "没有找到串口。"},
    {4032, "  by-id：%1"},
    {4033, "  USB：%1"},
    {4034, "  驱动程序：%1"},
    {4035, "  延迟定时器：%1 ms"},
    {4040, "尚无应答：电台已连接并打开电源了吗？文件 > 设置 > 测试 可检查电缆。"},
    {4050, "连接下一台电台并打开电源"},
    {4051, "—— 电台 %1 ——"},
    {4052, "已取消"},
    {4053, "校验时未能读回电台"},
    {4054, "当前电台完成后停止"},
    {4055, "无法写入日志：%1"},
    {4056, "成功编程的电台：%1"},
    {4057, "将 %1 逐台写入电台？"},
    {4058, "电台 %1 编程完成"},
    {4059, "电台编程失败：%1"},
    {4060, "ANI 编码：%1"},
    // Channel list exchange as CSV.
    {4100, "信道表写入错误\r\nFile Name = %1"},
    {4101, "信道表读取错误\r\nFile Name = %1"},
    {4102, "信道表有错误，未导入任何内容。\r\n%1"},
    {4103, "第 %1 行"},
    {4104, "第 %1 行（信道 %2）"},
    {4105, "%1，列“%2”的“%3”：%4"},
    {4106, "%1：%2"},
    {4107, "…… 另有 %1 处"},
    {4108, "CSV文件|*.CSV|所有文件|*||"},
    {4110, "引号中的字段没有结束"},
    {4111, "文件是空的"},
    {4113, "最多 16 行信道，实际为 %1 行"},
    {4114, "字段数与表头不同（%1）"},
    {4115, "不是 1 到 16 的信道号"},
    {4116, "此信道出现了两次"},
    {4117, "必须是 0 或 1"},
    {4118, "标签最多 8 个字符"},
    {4119, "“%1”不是标签字符；只允许 0-9、A-Z、空格和 ()+-=*/[\\]:_"},
    {4120, "不是以 MHz 为单位的频率"},
    {4121, "超出频段范围 %1 MHz"},
    {4122, "按电台的信道间隔，步进必须是 %1 kHz"},
    {4123, "电台无法以此步进存储这个频率（最接近的：%1）"},
    {4124, "“#n”形式只用于音频表中没有的存储代码"},
    {4125, "不是音频：请用“-------”、“C- 67.0”（CTCSS）或“D-023”（DCS）"},
    {4126, "VEXO 需要解码和编码都是 DCS"},
    {4127, "必须是 %1 的整数"},
    {4128, "信道 %1 已是优先信道"},
    {4129, "信道 %1 已是拨号扫描信道"},
    // Files that are not regular files, too large, or the wrong place to write; "%1": the path.
    {4140, "文件打开错误\r\nFile Name = %1\r\n这不是普通文件（是文件夹、管道或设备）。"},
    {4141, "文件打开错误\r\n%1\r\n目标不是普通文件（是文件夹、管道或设备），不会被替换。"},
    {4142, "文件打开错误\r\n%1\r\n不能在此文件夹中创建文件（文件夹不存在或不可写）。"},
    {4143, "%1\r\n输出文件就是输入文件之一，不会覆盖输入文件。"},
    {4144, "信道表读取错误\r\nFile Name = %1\r\n这不是普通文件（是文件夹、管道或设备）。"},
    {4145, "信道表读取错误\r\nFile Name = %1\r\n文件大于 1 MiB，不是信道表。"},
    {4200, "校验写入"},
    {4201, "校验失败：电台中的数据与写入的不同\r\n%1"},
    {4202, "校验完成：电台中的数据与写入的相同"},
    {4203, "读取的数据未能存档\r\n%1"},
    {4204, "写入这些更改？"},
    {4205, "没有更改"},
    {4206, "存档中没有序列号 %1 的读取记录，写入前无法显示更改。\r\n仍然写入？"},
    {4207, "电台与其最近一次存档的读取不同，所显示的更改不准确。没有写入。\r\n请再次写入以查看正确的更改。"},
    {4208, "与电台最近一次存档的读取（%1）相比："},
    {4209, "读取已存档：%1"},
    {4210, "没有数据文件夹（$XDG_DATA_HOME 和 $HOME 都未设置）"},
    {4211, "%1：不是 430 字节的文档文件"},
    {4212, "%1：SHA-256 与索引不符"},
    {4300, "作业单 — Torvane KR-416/-418 手持电台"},
    {4301, "文档：%1"},
    {4302, "（未保存的文档）"},
    {4303, "日期：%1"},
    {4304, "经销商：%1"},
    {4305, "客户：%1"},
    {4306, "电台：%1"},
    {4307, "信道"},
    {4308, "信道 %1："},
    {4309, "标识 %1"},
    {4310, "接收 %1 MHz"},
    {4311, "发射 %1 MHz"},
    {4312, "禁止发射"},
    {4313, "宽带"},
    {4314, "窄带"},
    {4315, "高功率"},
    {4316, "低功率"},
    {4317, "接收亚音 %1"},
    {4318, "发射亚音 %1"},
    {4319, "参与扫描"},
    {4320, "优先信道"},
    {4321, "设置"},
    {4322, "开机显示：%1"},
    {4323, "按键音：%1"},
    {4324, "开"},
    {4325, "关"},
    {4326, "发射限时：%1 分钟"},
    {4327, "按键功能：%1"},
    {4328, "已编程电台的序列号：%1"},
    {4329, "映像的 SHA-256：%1"},
    {4700, "编辑信道%1"},
    {4701, "粘贴到信道%1"},
    {4702, "复制信道%1"},
    {4703, "向下填充信道%1"},
    {4704, "插入信道%1"},
    {4705, "删除信道%1"},
    {4706, "上移信道%1"},
    {4707, "下移信道%1"},
    {4708, "清除信道%1"},
    {4709, "更改"},
    {4720, "信道未使用"},
    {4721, "KR-416没有信道标识"},
    {4722, "信道标识最多8个字符，且只用电台的标识字符"},
    {4723, "频率最多9个字符，只用数字和小数点"},
    {4724, "不是CTCSS频率或DCS码"},
    {4725, "静噪等级为0到12"},
    {4726, "仅当解码和编码都是DCS"},
    {4727, "该2音码对为空"},
    {4728, "此栏只接受：%1"},
    {4730, "没有粘贴任何内容。\r\n信道%1，%2栏，“%3”：%4"},
    {4740, "%1 → %2：波段上限为%3 MHz"},
    {4741, "%1 → %2：波段下限为%3 MHz"},
    {4742, "%1 → %2：频率移到%3 kHz步进上"},
    {4743, "\"%1\" 不是CTCSS频率或DCS码"},
    {4750, "插入会丢掉信道16：请先删除或清除它"},
    {4800, "信道号。空格：使用/不使用；粘贴一个信道号：复制该信道（只复制显示的列）；整行：复制信道行/粘贴信道行"},
    {4801, "主信道（P）。空格或双击：设为/取消主信道"},
    {4802, "带宽：W 宽带，N 窄带。空格或双击：切换"},
    {4803, "信道标识（仅KR-418），8个字符。输入或回车：编辑"},
    {4804, "接收频率（MHz）。输入或回车：编辑；发射频率 = 接收频率 + 默认差频"},
    {4805, "发射频率（MHz）。输入或回车：编辑；空格：禁止/允许发射"},
    {4806, "解码亚音（C- CTCSS，D- DCS）。输入 67、C67、D023、023I；空格：种类；回车或双击：列表；F3：DCS补码"},
    {4807, "编码亚音（C- CTCSS，D- DCS）。输入 67、C67、D023、023I；空格：种类；回车或双击：列表；F3：DCS补码"},
    {4808, "接收省电。空格或双击：切换"},
    {4809, "发射省电。空格或双击：切换"},
    {4810, "发射功率：H 高，L 低。空格或双击：切换"},
    {4811, "扫描。空格或双击：下一个扫描码"},
    {4812, "发射超时。空格或双击：切换"},
    {4813, "静噪等级0到12。空格或双击：列表"},
    {4814, "ANI。空格或双击：切换"},
    {4815, "繁忙信道锁定：-- 无、BC、BT。空格或双击：下一个"},
    {4816, "通讯圈外提示，仅当解码和编码都是DCS。空格或双击：切换"},
    {4817, "双扫描信道。空格或双击：设为/取消"},
    {4818, "双重2音主码对。空格或双击：列表"},
    {4819, "双重2音副码。空格或双击：切换"},
    {4820, "Shift+方向键或拖动：选择；Ctrl+C/Ctrl+V：复制/粘贴；Ctrl+D：向下填充；Del：清除；Ctrl+Z：撤销"},
    {5000, "不是普通文件（是文件夹、管道、设备、套接字或符号链接），不会打开。"},
    {5001, "无法打开"},
    {5002, "无法写入"},
    {5005, "无法写入跟踪文件：%1"},
    {5006, "存档中序列号 %1 的最近读取已被改动（SHA-256 与索引不符），写入前无法显示更改。\r\n仍然写入？"},
    {5007, "电台原有的数据未能存档：\r\n%1\r\n仍然写入？（写入后将无法找回电台原有的数据。）"},
    {5008, "电台原有的数据未能存档，未写入任何内容：\r\n%1"},
    {5009, "日志文件不可用，未对任何电台编程：%1"},
    {5010, "%1：存档中的读取不在索引中，已加入索引。"},
    {5011, "串口错误\r\n%1：符号链接形成循环，不指向任何设备。"},
    {5012, "串口错误\r\n%1：是文件夹，不是串口设备。"},
    {5013, "串口错误\r\n%1：是套接字，不是串口设备。"},
    {5014, "串口错误\r\n%1：是管道（FIFO），不是串口设备。"},
    {5050, "连接的电台是 %1，所显示的更改是针对 %2 的。没有写入。\r\n这台电台的读取已存档——请再次写入以查看它的更改。"},
    {5051, "%1"},
    {5052, "读取已替换修改过的文档：撤销（Ctrl+Z）可恢复您的修改。"},
    {5053, "已写入，校验已取消"},
    {5054, "RP58Win 已在运行：已请它将窗口显示在前面。"},
    {5055, "RP58Win：%1 不是只属于本用户的文件夹（所有者、类型或权限不对），单实例保护未启用。"},
    // Channel lists: the forgiving import and CHIRP's CSV.
    {5200, "“%1”不是信道表的列；导出一个信道表可看到各列的名称"},
    {5201, "列“%1”出现了两次"},
    {5202, "缺少列“%1”，无法知道各行是哪个信道"},
    {5203, "文件中没有信道行"},
    {5210, "CHIRP 信道表缺少列“%1”"},
    {5211, "不是信道号：Location 应为 1 到 16（从 0 起编号的文件为 0 到 15）"},
    {5212, "电台无法存储这个频率：它不在 %1 kHz 的步进上（表格编辑会调整到最近的步进点，导入则拒绝）"},
    {5213, "不是 CHIRP 的双工方式（空、+、-、split、off）"},
    {5214, "不是 CHIRP 的音频方式（空、Tone、TSQL、DTCS、Cross）"},
    {5215, "本电台没有反向静噪（TSQL-R、DTCS-R）"},
    {5216, "不是 CHIRP 的交叉方式（如 Tone->DTCS、->Tone）"},
    {5217, "不是本电台 CTCSS 音频表中的音频"},
    {5218, "不是本电台 DCS 代码表中的代码"},
    {5219, "DCS 极性应为两个字母（发射、接收），各为 N（正常）或 R（反相）"},
    {5220, "此侧的 DCS 极性与电台的 DCS 极性设置不同，而 DCS 补码表中代码 %1 没有配对的代码"},
    {5221, "本电台只有 FM（25 kHz）和 NFM（12.5 kHz）"},
    {5222, "Skip 应为空、S 或 P"},
    {5223, "信道 %1 已标为 P（优先信道）"},
    {5224, "不是以瓦为单位的功率（如 5.0W）"},
    {5230, "%1\r\n\r\n导入这个信道表吗？"},
    {5231, "文件中只有信道 %1 的行；其余信道保持不变。"},
    {5232, "文件中没有的列保持原值：%1"},
    {5233, "CHIRP 信道表就是整个信道表：没有行的信道 %1 将设为未用。"},
    {5234, "文件的 Location 从 0 起编号：Location 0 为信道 1。"},
    {5235, "信道 %1：名称“%2”改为“%3”（大写，最多 8 个字符）。"},
    {5240, "CSV文件|*.CSV|CHIRP CSV|*.CSV|所有文件|*||"},
    {5241, "CHIRP CSV 没有以下内容的列，未导出：ANI、二音、繁忙锁定、VEXO、发射限时、静噪等级、省电、扫描 B、功率（高/低）、优先信道和拨号扫描信道。"},
    {5242, "信道 %1 的存储音频代码不在音频表中，已按无音频导出。"},
    {5243, "CHIRP CSV 已写入。\r\n%1"},
    {5300, "写入后读回电台校验：共需将电台关闭并重新开启两次（写入一次，校验一次）。"},
    {5301, "写入需将电台关闭并重新开启一次；写入后不校验（电台操作 > 写入后校验）。"},
    {5302,
     "存档中没有序列号 %1 的读取记录，写入前无法显示更改。\r\n"
     "写入后读回电台校验：共需将电台关闭并重新开启两次（写入一次，校验一次）。\r\n仍然写入？"},
    {5303,
     "存档中没有序列号 %1 的读取记录，写入前无法显示更改。\r\n"
     "写入需将电台关闭并重新开启一次；写入后不校验。\r\n仍然写入？"},
    {5304, "校验写入：读回电台"},
    {5305, "写入完成。为校验，请再次将设备关闭并重新开启（第 2 次，共 2 次）"},
    {5306, "%1：没有此设备。请插上连接线，或在上面为此 COM 端口选择另一个设备（例如 /dev/ttyUSB0）。"},
    {5307, "%1：不是串口。请在上面为此 COM 端口选择串口设备。"},
    {5308, "%1：没有此设备。请插上连接线；USB 适配器的 COM 号显示在设备管理器的“端口 (COM 和 LPT)”下，请在上面为此 COM 端口选择它（例如 COM7）。"},
    {5310, "信道号"},
    {5311, "信道标识"},
    {5312, "接收（MHz）"},
    {5313, "发射（MHz）"},
    {5314, "带宽"},
    {5315, "功率"},
    {5316, "接收亚音"},
    {5317, "发射亚音"},
    {5318, "扫描"},
    {5319, "优先"},
    {5320, "高"},
    {5321, "低"},
    {5322, "是"},
    {5323, "侧键 %1"},
    {5324, "A 键 %1"},
    {5325, "B 键 %1"},
    {5326, "C 键 %1"},
    {5327, "，"},
    {5328, "已编程的电台"},
    {5329, "产品机身号"},
    {5330, "ANI 编码"},
    {5331, "编程时间"},
    {5332, "（编程日志的 written_sha256 列即此值；电台读回的数据的 SHA-256 与之相同，即表示电台中存储的正是本单所列的内容。）"},
    {5333, "日志已保存：%1。导出作业单（文件菜单）会列出其中的电台。"},
    // The connection doctor on the cable's udev rule.
    {5500,
     "已安装写频线的 udev 规则 %1，但它只把设备交给在本机座席登录的用户：通过 SSH 的登录没有座席，"
     "容器里的程序也得不到这个权限。请在桌面会话中运行本工具并重新插拔写频线，或者把用户加入下面的用户组。"},
    {5501, "已安装写频线的 udev 规则，但它不包括此适配器（%1）。"},
    // Fleet plans, resume, per-radio history, write-back, support bundle.
    {5600, "未知的列"},
    {5601, "该列出现两次"},
    {5602, "标题行需要 Serial 或 Position 列"},
    {5603, "需要 Serial 或 Position 之一（不能两者都有）"},
    {5604, "位置须为 1 到 1000000 的整数"},
    {5605, "与第 %1 行重复"},
    {5606, "ANI 编码须为 1 到 15 个键盘字符（0-9、A-D、*、#）"},
    {5607, "计划无法使用，未写入任何电台：\r\n%1"},
    {5608, "计划：%1"},
    {5609, "电台 %1 已在日志中记为编程完成，未写入"},
    {5610, "从日志继续：下一台为第 %1 台"},
    {5611, "无法读取计划：%1"},
    {5612, "%1\r\n\r\n写回上次读取？"},
    {5613, "写入失败：可写回电台 %1 的上次读取（电台操作 > 写回上次读取）"},
    {5614, "没有电台 %1 的读取记录可写回"},
    {5615, "连接的电台（%1）不是该读取的电台，未写入"},
    {5616, "写回 %1 的读取将在电台中更改："},
    {5617, "写回这些更改？"},
    {5618, "支持信息已保存到 %1"},
    {5619, "无法保存支持信息：%1"},
    {5620, "没有序列号 %1 的读取记录"},
    {5621, "序列号 %1 只有一次读取，无可比较"},
    {5622, "两次读取相同"},
    {5623, "%1：不是普通文件（是文件夹、管道或设备）"},
    {5624, "%1：文件过大"},
    {5625, "%1：无法读取"},
    {5626, "%1：无法写入（文件夹不存在、不可写或磁盘已满）"},
    // The connection doctor and port messages on Windows.
    {5700, "  设备管理器问题代码：%1"},
    {5701, "Prolific PL2303 驱动程序 %1 拒绝此适配器（设备管理器显示代码 10，“PHASED OUT SINCE 2012. PLEASE CONTACT YOUR SUPPLIER”）：新版驱动程序不再支持旧型号或仿制的 PL2303 芯片。解决：在设备管理器中对此端口选择“更新驱动程序”>“浏览我的电脑以查找驱动程序”>“让我从计算机上的可用驱动程序列表中选取”，选择 2012 年以前的版本（例如 3.3.2.105），并阻止 Windows 更新再次替换它；或者换用 FTDI 芯片的连接线。"},
    {5702, "Windows 报告此适配器有问题（设备管理器代码 %1）。请在设备管理器中重新安装它的驱动程序，或换一个 USB 插口。"},
    {5703, "此 FTDI 适配器的延迟定时器为 %1 ms：每个字节的回波都要等这么久，写入电台会慢很多。在设备管理器中打开此端口的“属性”>“端口设置”>“高级”，把“延迟定时器”设为 1 ms。"},
    {5704,
     "串口错误\r\n"
     "%1：没有此设备。请插上连接线；USB 适配器的 COM 号显示在设备管理器的“端口 (COM 和 LPT)”下，可在 RP58Win.ini 的 [Devices] 节中映射（例如 COM1=COM7）。"},
    // Whole channel rows (Copy Channel Rows, Paste Channel Rows).
    {5800, "粘贴信道行到信道%1"},
    {5801, "剪贴板中没有信道行。请先选择信道，再用“复制信道行”（Ctrl+Shift+C）。"},
    {5802, "没有粘贴任何内容。\r\n从信道%1起放不下%2行信道（最后一个信道是16）。"},
    {5803, "没有粘贴任何内容。\r\n信道行%1的频率 %2 MHz 超出本电台的频段范围 %3 MHz（这些信道行来自%4电台）。"},
    {5804, "已复制信道%1的整行（全部列，包括隐藏的列）"},
    // The archive of reads: the kind of each read and the document written.
    {5850, "读取"},
    {5851, "写入前读取"},
    {5852, "校验读取"},
    {5853, "校准读取"},
    {5854, "未命名"},
    {5855, "（最后一次写入前）"},
    {5856, "写入此电台之前的内容：写回此读取把电台恢复成最后一次写入前的样子。"},
    {5857, "写入前读取（未写入）"},
    {5900, "信道 %1 不存在（1 到 16）"},
    {5901, "信道 %1 未使用"},
    {5902, "信道 %1 没有发射音码（项目 3）"},
    {5903, "数值 %1 不在 0 到 255 之间"},
    {5904, "--ani-start 必须为 1 到 15 位十进制数字"},
    {5905, "第 %1 台电台的 ANI 编码超出 %2 位"},
    {5906, "%1：tar 文件头放不下这个文件名"},
    {5907, "%1：gzip 压缩失败"},
    {32772, "Hardware dependent data\nHardware"},
    {32773, "Scanning options\nScanning"},
    {32774, "Power Saving parameters\nPower Saving"},
    {32775, "Define Key Function\nKey Function"},
    {32776, "Market related parameters\nMarketing"},
    {32777, "Miscellaneous parameters/options\nMiscellaneous"},
    {32783, "ANI Timing and Code\nANI/Speed Dial"},
    {32784, "2-Tone Parameters\n2-Tone"},
    {32785, "2-Tone Frequency Table\n2-Tone Table"},
    {32820, "从设备中读取数据\n读取"},
    {32821, "将数据写入设备\n写入"},
    {32830, "Change Group to Channel Number Allocations"},
    {32833, "Upload\n读取"},
    {32834, "Download\n写入"},
    {32840, "Overview features and options on RP58\nGet Started"},
    {32841, "Most common problems in programming KR-416/418 radio\nCommon Problems"},
    {32842, "Information on RP58\nAbout RP58..."},
    {32850, "Configure RP58"},
    {32860, "将报表导出为PDF文件\n导出PDF"},
    {32861, "将信道列表导出为CSV文件，供电子表格或文本编辑器使用\n导出信道"},
    {32862, "从CSV文件替换信道列表\n导入信道"},
    {32870, "以中文显示界面\n中文"},
    {32871, "以英文显示界面\nEnglish"},
    {32880, "将所选第一行的单元复制到下面的所选行\n向下填充"},
    {32881, "在此插入一个不使用的信道，后面的信道下移\n插入信道"},
    {32882, "删除所选信道，后面的信道上移，最后的信道不使用\n删除信道"},
    {32883, "所选信道与上面的信道交换\n上移信道"},
    {32884, "所选信道与下面的信道交换\n下移信道"},
    {32885, "所选信道变为不使用的空信道\n清除信道"},
    {32886, "复制所选信道的整行，包括隐藏的列，供“粘贴信道行”使用\n复制信道行"},
    {32887, "将复制的信道行粘贴到所选的第一个信道起，替换这些信道的全部内容\n粘贴信道行"},
    {57345, "F1帮助   F3 DCS补充   F10菜单"},
    {57600, "建立新文档\n新建"},
    {57601, "打开已有文档\n打开"},
    {57603, "保存活动文档\n保存"},
    {57604, "另存活动文档\n另存为"},
    {57606, "Change the printer and printing options\nPrint Setup"},
    {57607, "Print the active document\n打印"},
    {57609, "Display full pages\nPrint Preview"},
    {57616, "打开此文档"},
    {57634, "Copy the selection and put it on the Clipboard\n复制"},
    {57637, "Insert Clipboard contents\n粘贴"},
    {57643, "撤销上一步操作\n撤销"},
    {57644, "重做撤销的操作\n重做"},
    {57664, "List Help topics\n帮助主题"},
    {57665, "Quit the application; prompts to save documents\nExit"},
    {57667, "List Help topics\nHelp Topics"},
    {59143, "[ Key Operation ]"},
    {59392, "Show or hide the toolbar\nToggle ToolBar"},
    {59393, "Show or hide the status bar\nToggle StatusBar"},
};

// Checks the order that the binary search in StringText depends on. With ids out of order the
// search could pass over an entry that exists, and of two entries with the same id it would find
// only the first. Either mistake would otherwise show up only at run time, as a missing or wrong
// text.
constexpr bool StrictlySorted() {
  // Looks for the first pair of neighbours that breaks the order; reaching the end means there is
  // none. Neighbours are enough, since strict order within each pair gives strict order overall.
  // Calling std::adjacent_find in a constant expression needs C++20.
  return std::adjacent_find(std::begin(kStrings), std::end(kStrings),
                            [](const StringEntry& a, const StringEntry& b) {
                              // Uses >= and not >, so that equal ids count as a break too: 64 then
                              // 66 passes, while 66 then 66 or 66 then 64 ends the search early.
                              return a.id >= b.id;
                            }) == std::end(kStrings);
}
// Turns a misplaced row into a build error. A new id 4014, for instance, has to go between the
// rows 4013 and 4020; at the end of the array it would be refused.
static_assert(StrictlySorted(), "string table ids must be unique and in ascending order");

// One English text with the three parts that identify it. The rows of ts_table.inc fill this
// struct, so a change to its fields or their order has to go together with a change to those rows.
struct Translation {
  // The source is the full text as a caller passes it, not an id. Equal sources can have different
  // translations if their context or disambiguation differs; texts from kStrings are looked up
  // under the context "StringTable".
  std::string_view context, source, disambiguation, translation;
};

// The included rows land between the braces, so ts_table.inc has to hold initialisers for this
// array and nothing else. A constexpr array can only hold views of static storage, which is what
// lets EnglishText return them without a copy. The rows need no particular order, since they are
// reached through a hash map.
constexpr Translation kEnglish[] = {
#include "ts_table.inc"
};

// The language for the whole process. It is atomic because one thread may read it while another
// sets it, which would be a data race on a plain variable. Its constructor is constexpr, so the
// value is in place before any dynamic initialiser runs, and a text asked for before
// SetTextLanguage is called comes out as it stands in the table.
std::atomic<TextLanguage> g_language{TextLanguage::kChinese};

}  // namespace

// Takes effect for lookups that start afterwards. Texts already handed out do not change, so
// whoever shows them has to ask for them again after a switch.
void SetTextLanguage(TextLanguage language) { g_language.store(language); }

// A snapshot: another thread may change the setting right after the load. Code that needs several
// texts in one and the same language can read it once and pass it to TextIn, instead of calling
// TranslateText for each.
TextLanguage CurrentTextLanguage() { return g_language.load(); }

namespace {

// Context, source and disambiguation joined with NULs: a message's key.
std::string MessageKey(std::string_view context, std::string_view source,
                       std::string_view disambiguation) {
  // std::string keeps its length apart from its content, so it can hold the NULs added below. The
  // key has to stay a std::string throughout; taken as a C string it would end after the context.
  std::string key(context);
  // Keeps the parts apart: without a separator, "ab" with "c" and "a" with "bc" would give the
  // same key. A NUL serves because ordinary display text does not contain one.
  key.push_back('\0');
  key.append(source);
  // Added even when no disambiguation follows, so that the index and the lookup build keys of the
  // same shape. "StringTable" and "开" give the context, a NUL, the source and a final NUL.
  key.push_back('\0');
  key.append(disambiguation);
  return key;
}

}  // namespace

// Finds the translation for exactly these three parts, whatever the current language is. A miss
// gives an empty view and leaves the fallback to the caller: TextIn returns the source instead,
// EnglishStringText passes the empty view on. A row whose translation is empty looks the same as a
// missing one. The result points into static data and not into the arguments.
std::string_view EnglishText(std::string_view context, std::string_view source,
                             std::string_view disambiguation) {
  // Built once, thread-safe.
  static const std::unordered_map<std::string, std::string_view> english = [] {
    // The keys are owned strings, because they are joined at run time and exist nowhere else. The
    // values can be views, because the texts of kEnglish last as long as the program.
    std::unordered_map<std::string, std::string_view> map;
    // emplace leaves an existing key alone, so of two rows with the same three parts the first one
    // counts.
    for (const Translation& t : kEnglish)
      map.emplace(MessageKey(t.context, t.source, t.disambiguation), t.translation);
    // Ends up in the const static above. Later calls only read the map, so threads can search it
    // at the same time without a lock.
    return map;
  }();
  // Each lookup joins a new key, which usually allocates. Code that needs the same text many times
  // does better to keep the view, as long as the language stays the same.
  const auto it = english.find(MessageKey(context, source, disambiguation));
  // Copies the view out of the map; the temporary key is not part of the result.
  return it == english.end() ? std::string_view() : it->second;
}

// Chooses the text for the language the caller names, without a look at the global setting. The
// result is either a view of static data or source itself, so it must not be kept longer than
// source lives: a caller that passes a temporary string has to copy the result.
std::string_view TextIn(TextLanguage language, std::string_view context, std::string_view source,
                        std::string_view disambiguation) {
  // Tests for "not English" and not for Chinese, so any other value of the enumeration also gets
  // the source text. It returns before EnglishText is called, so showing texts in Chinese does not
  // build the translation index.
  if (language != TextLanguage::kEnglish) return source;
  const std::string_view english = EnglishText(context, source, disambiguation);
  // An untranslated text appears in the language of its source and not as a blank. If kEnglish had
  // no row for "开" (4324), English mode would show "开".
  return english.empty() ? source : english;
}

// Serves texts that are not in kStrings as well, under a context of their own. No disambiguation
// is passed on, so TextIn uses its declared default. The lifetime rule of TextIn holds here too:
// the result may be source itself.
std::string_view TranslateText(std::string_view context, std::string_view source) {
  return TextIn(CurrentTextLanguage(), context, source);
}

// The context has to be spelled as in the translation rows; with another spelling the lookups
// would miss and English mode would show the table's own texts. Ids with equal texts share one
// translation, as 2101 and 2102 do. 3501 and 3519 do not, since "2Tone" and "2-Tone" make
// different keys.
std::string_view LocalText(int id) { return TranslateText("StringTable", StringText(id)); }

// Gives the text as it stands in the table, in whatever language that is. An unknown id gives an
// empty view and no error, so a caller that has to tell the difference must test for empty.
std::string_view StringText(int id) {
  // Finds the first entry whose id is not below the one wanted. The comparison takes an entry on
  // the left and a bare id on the right, the order in which std::lower_bound calls it, so no dummy
  // StringEntry has to be made.
  const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                   [](const StringEntry& e, int key) { return e.id < key; });
  // The search gives a position, not a match: 65 lands on the entry for 66 and is refused by the
  // id test, and an id above the last one, 59393, lands on the end. The test for the end has to
  // come first, because the end must not be dereferenced.
  if (it == std::end(kStrings) || it->id != id) return {};
  return it->text;
}

// Ignores the current language and, unlike LocalText, does not fall back to the table text. An
// empty result therefore means that the id is unknown or has no translation. Called for each id
// from StringIds, it shows which texts still lack an English version.
std::string_view EnglishStringText(int id) {
  const std::string_view source = StringText(id);
  // Stops an unknown id here, so that an empty source is not looked up as if it were a message.
  if (source.empty()) return {};
  // kStrings has no disambiguation to offer, so the last part of the key is empty. A row that
  // carries one has a different key and is not found from here.
  return EnglishText("StringTable", source, {});
}

// The ids come out in ascending order and without duplicates, as the static_assert above
// guarantees. The vector is a new one for each call, so the caller may change it freely.
std::vector<int> StringIds() {
  std::vector<int> ids;
  ids.reserve(std::size(kStrings));
  for (const StringEntry& e : kStrings) ids.push_back(e.id);
  return ids;
}

// Replaces every %1 and not just the first: text 4023 names the group twice. Other placeholders,
// such as the %2 in 4104, stay as they are and are left to the caller. Without a %1 the text comes
// back unchanged and arg is not used. What follows the placeholder plays no part: "RP58 Ver%1w"
// with "1.01" gives "RP58 Ver1.01w", and %10 would be taken as %1 followed by a 0.
std::string SubstituteArg(std::string_view text, std::string_view arg) {
  std::string out;
  // Enough for one placeholder, with two bytes to spare. With several of them and a long arg the
  // string grows on its own, so this saves allocations and sets no limit.
  out.reserve(text.size() + arg.size());
  // The header has no increment because the two branches advance by different amounts: two bytes
  // past a placeholder, one past anything else.
  for (std::size_t i = 0; i < text.size();) {
    // compare shortens the piece to what is left of the text. At the last byte it sets a single
    // byte against "%1", which is unequal, so a text that ends in % needs no test of its own.
    if (text.compare(i, 2, "%1") == 0) {
      // The argument goes straight to out while the scan goes on in text. A %1 inside arg, as a
      // file name might contain, is therefore kept literally and cannot be replaced again.
      out.append(arg);
      i += 2;
    } else {
      // Copies byte by byte. The bytes of a multi-byte character keep their order, so it comes out
      // whole.
      out.push_back(text[i++]);
    }
  }
  return out;
}

// With Chinese current, id 81 and "3" give "检查是否连接到COM 3", while an unknown id gives an empty
// string whatever arg holds. The result is an owned string and not a view, so it depends on
// neither arg nor the tables afterwards. It suits texts whose only placeholder is %1.
std::string FormatString(int id, std::string_view arg) { return SubstituteArg(LocalText(id), arg); }

}  // namespace rp58
