// rp58-cli: the command-line tool for RP58Win document files.
// Exit status: 0 success, 1 failure (the program's message on stderr),
// 2 wrong usage.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli_platform.h"
#include "cli_prompter.h"
#include "cli_text.h"
#include "commands.h"
#include "cli_transfer.h"

namespace rp58::cli {
namespace {

// Used for the first word, where it asks for the general help, and again among a command's
// arguments, where it asks for that command's help.
bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

void PrintGeneralHelp(std::ostream& out) {
  out << CliText(
      "用法：rp58-cli [--lang zh|en] 命令 [参数]\n"
      "RP58Win 的命令行工具，用于 KR-416/418 的文档文件（*.P58）。\n"
      "\n"
      "命令：\n");
  // The longest name sets the column: support-bundle has 14 characters, so "new" is followed by 14
  // - 3 + 2 = 13 spaces. Names must stay ASCII for size() to equal the printed width.
  std::size_t width = 0;
  for (const Command& c : Commands()) width = std::max(width, c.name.size());
  for (const Command& c : Commands()) {
    out << "  " << c.name << std::string(width - c.name.size() + 2, ' ') << CliText(c.summary)
        << "\n";
  }
  out << CliText(
      "\n"
      "选项：\n"
      "  --lang zh|en   信息的语言：zh 中文，en 英文\n"
      "                 （默认按 LC_ALL，LC_MESSAGES，LANG）\n"
      "\n"
      "运行“rp58-cli 命令 --help”查看命令的参数。\n"
      "退出状态：0 成功，1 失败（信息在标准错误输出），2 用法错误。\n");
}

void PrintCommandHelp(const Command& command, std::ostream& out) {
  out << UsageLine(command) << "\n" << CliText(command.description);
}

// Splits the arguments after the command name into options and operands.
// "--name value" and "--name=value" for the command's value options; "--"
// ends the options. Returns an empty text or the problem found.
std::string ParseArguments(const Command& command, const std::vector<std::string>& raw,
                           Arguments& args, bool& help) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::string& arg = raw[i];
    // An empty argument or a lone "-" is an operand. A negative number such as "-5" is taken for
    // an option unless it follows "--" or is the value of an option.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      args.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Parsing goes on, so a later mistake doesn't hide the help. An unknown option before --help
    // returns first, and the error is shown instead.
    if (IsHelp(arg)) {
      help = true;
      continue;
    }
    const auto equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const bool flag = std::find(command.flagOptions.begin(), command.flagOptions.end(), name) !=
                      command.flagOptions.end();
    // A flag written with a value, such as "--yes=1", isn't accepted here and ends as an unknown
    // option below.
    if (flag && equals == std::string::npos) {
      args.options[name] = "";
      args.ordered.emplace_back(name, std::string());
      continue;
    }
    const bool known = std::find(command.valueOptions.begin(), command.valueOptions.end(), name) !=
                       command.valueOptions.end();
    if (!known) return CliFormat("未知选项“%1”", name);
    if (equals != std::string::npos) {
      args.options[name] = arg.substr(equals + 1);
    } else if (i + 1 < raw.size()) {
      // The next argument is taken whatever it looks like, so in "--device --help" the value is
      // "--help". The increment keeps the loop from reading it again.
      args.options[name] = raw[++i];
    } else {
      return CliFormat("选项“%1”需要一个值", name);
    }
    // For a repeated option the map keeps the last value, while this list keeps each one in order.
    // Repeated groups of --channel, --item and --value can only be told apart here.
    args.ordered.emplace_back(name, args.options[name]);
  }
  // Must come before the operand counts, or "diff --help" would be reported as lacking file names.
  if (help) return {};
  if (args.operands.size() < command.minOperands) return CliText("缺少文件名");
  if (args.operands.size() > command.maxOperands) return CliText("参数过多");
  return {};
}

// "--lang zh|en" (or "--lang=zh"), before or after the command name (up to
// a "--"); removes it from `args`. False when its value is neither.
bool TakeLanguageOption(std::vector<std::string>& args) {
  TextLanguage language = LocaleLanguage();
  // The index moves only past arguments that stay. After an erase the next argument already sits
  // at i, and stepping on would skip it.
  for (std::size_t i = 0; i < args.size() && args[i] != "--";) {
    std::string value;
    if (args[i] == "--lang") {
      if (i + 1 == args.size()) return false;
      value = args[i + 1];
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                 args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    } else if (args[i].rfind("--lang=", 0) == 0) {
      value = args[i].substr(7);
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
      continue;
    }
    // Locale forms such as "zh_CN" pass, but English must be exactly "en". When the option is
    // repeated, the last one counts.
    if (value.rfind("zh", 0) == 0) {
      language = TextLanguage::kChinese;
    } else if (value == "en") {
      language = TextLanguage::kEnglish;
    } else {
      return false;
    }
  }
  SetTextLanguage(language);
  return true;
}

int Main(int argc, char** argv) {
  PrepareConsole();
  CliPrompter prompter(std::cerr);
  Context context{std::cout, std::cerr, prompter};
  std::vector<std::string> all(argv + 1, argv + argc);
  // Runs before the lookup so that in "--lang en diff A B" the command name becomes the first
  // element, and before any message so that it appears in the chosen language. On failure no
  // language has been set yet, hence the call below.
  if (!TakeLanguageOption(all)) {
    SetTextLanguage(LocaleLanguage());
    std::cerr << CliText("rp58-cli: --lang 必须为 zh 或 en\n");
    return static_cast<int>(Exit::Usage);
  }
  if (all.empty()) {
    std::cerr << CliText("用法：rp58-cli [--lang zh|en] 命令 [参数]\n请试“rp58-cli --help”。\n");
    return static_cast<int>(Exit::Usage);
  }
  const std::string name = all[0];
  if (IsHelp(name)) {
    PrintGeneralHelp(std::cout);
    return std::cout.flush() ? 0 : 1;
  }
  const Command* command = FindCommand(name);
  if (command == nullptr) {
    std::cerr << CliFormat("rp58-cli: 未知命令“%1”\n请试“rp58-cli --help”。\n", name);
    return static_cast<int>(Exit::Usage);
  }

  Arguments args;
  bool help = false;
  const std::string problem =
      ParseArguments(*command, std::vector<std::string>(all.begin() + 1, all.end()), args, help);
  if (help) {
    PrintCommandHelp(*command, std::cout);
    return std::cout.flush() ? 0 : 1;
  }
  if (!problem.empty()) return static_cast<int>(UsageError(*command, problem, context));

  // Checked before the command starts, so a rejected trace file ends the run before any transfer.
  if (const std::string* trace = args.Option("--trace")) {
    if (!CheckTraceFile(*trace, args, context)) return static_cast<int>(Exit::Failure);
    context.traceFile = *trace;
  }
  const Exit result = command->run(args, context);
  // Buffered output may fail only now, for example on a full disk. The failure then replaces the
  // command's own status, so lost output isn't reported as success.
  if (!std::cout.flush()) {
    std::cerr << CliText("rp58-cli: 无法写出输出\n");
    return static_cast<int>(Exit::Failure);
  }
  return static_cast<int>(result);
}

}  // namespace
}  // namespace rp58::cli

int main(int argc, char** argv) { return rp58::cli::Main(argc, argv); }
