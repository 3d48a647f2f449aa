/*
 * Maps numeric message ids to fixed texts and fills an argument into them. The table is constant,
 * so lookups need no lock and the returned views stay valid for the whole run.
 */
#include "clone/clone_strings.h"

#include <utility>

namespace rp58 {

namespace {

constexpr std::pair<int, std::string_view> kTexts[] = {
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
    {97, "超时 2\nconnected to ERR\""},
    {98, "超时 4"},
    {99, "BCC 错误"},
    {100, "覆盖原始数据"},
    {101, "数据错误"},
    {102, "重试 %1"},
    {4000, "串口错误\n%1"},
    {4001,
     "%1: permission denied. Add your user to the dialout group "
     "(sudo usermod -aG dialout $USER), then log in again."},
    {4002, "%1: the port is in use. Close the program that holds it, then try again."},
    {4003,
     "%1: no such device. Plug in the cable, or set this COM port's device in "
     "RP58Win.ini, section [Devices] (for example COM1=/dev/ttyUSB0)."},
    {4004,
     "%1: not a serial port. Set this COM port's device in RP58Win.ini, "
     "section [Devices]."},
    {4005, "%1: the port does not accept 9600 baud, 8 data bits, no parity, one stop bit."},
    {4006, "%1: the port cannot be opened"},
    {4010, "%1: cable and port work (every byte came back)."},
    {4011, "%1: no echo at all. The cable is not plugged into this port, or not connected."},
    {4012,
     "%1: wrong bytes came back. Noise on the line, a wrong speed, or another "
     "device on the port."},
    {4013, "%1: the device went away during the test."},
};

}  // namespace

std::string_view CloneStringText(int id) {
  // The first match wins: the order of ids is free, but a second entry with the same id would
  // never be found.
  for (const auto& [key, text] : kTexts) {
    if (key == id) return text;
  }
  // An unknown id gives an empty text, and so an empty string from FormatCloneString.
  return {};
}

std::string FormatCloneString(int id, std::string_view arg) {
  const std::string_view text = CloneStringText(id);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Id 102 with "3" gives "重试 3". Near the end compare sees fewer than two characters, so a
    // final "%" is copied as it is. A "%1" inside `arg` isn't replaced again.
    if (text.compare(i, 2, "%1") == 0) {
      out += arg;
      // Skips the "1"; the loop's own step passes the "%".
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace rp58
