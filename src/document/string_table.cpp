#include "document/string_table.h"

#include <algorithm>
#include <iterator>

namespace rp58 {
namespace {

struct StringEntry {
  int id;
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
    {53, "Do you copy Ch%1 data to Ch %2?\n(Only visible columns)"},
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
    // Added lines of the serial port and the cable test; "%1": the device path.
    {4000, "串口错误\r\n%1"},
    {4001,
     "%1: permission denied. Add your user to the dialout group "
     "(sudo usermod -aG dialout $USER), then log in again."},
    {4002, "%1: the port is in use. Close the program that holds it, then try again."},
    {4003,
     "%1: no such device. Plug in the cable, or set this COM port's device in "
     "RP58Win.ini, section [Devices] (for example COM1=/dev/ttyUSB0)."},
    {4004, "%1: not a serial port. Set this COM port's device in RP58Win.ini, section [Devices]."},
    {4005, "%1: the port does not accept 9600 baud, 8 data bits, no parity, one stop bit."},
    {4006, "%1: the port cannot be opened"},
    {4010, "%1: cable and port work (every byte came back)."},
    {4011, "%1: no echo at all. The cable is not plugged into this port, or not connected."},
    {4012,
     "%1: wrong bytes came back. Noise on the line, a wrong speed, or another device on "
     "the port."},
    {4013, "%1: the device went away during the test."},
};

constexpr bool StrictlySorted() {
  return std::adjacent_find(std::begin(kStrings), std::end(kStrings),
                            [](const StringEntry& a, const StringEntry& b) {
                              return a.id >= b.id;
                            }) == std::end(kStrings);
}
static_assert(StrictlySorted(), "string table ids must be unique and in ascending order");

}  // namespace

std::string_view StringText(int id) {
  const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                   [](const StringEntry& e, int key) { return e.id < key; });
  if (it == std::end(kStrings) || it->id != id) return {};
  return it->text;
}

std::string SubstituteArg(std::string_view text, std::string_view arg) {
  std::string out;
  out.reserve(text.size() + arg.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "%1") == 0) {
      out.append(arg);
      i += 2;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

std::string FormatString(int id, std::string_view arg) {
  return SubstituteArg(StringText(id), arg);
}

}  // namespace rp58
