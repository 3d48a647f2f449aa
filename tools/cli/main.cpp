// rp58-cli: the command-line tool for RP58Win document files.
// Exit status: 0 success, 1 failure (the program's message on stderr),
// 2 wrong usage.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli_prompter.h"
#include "commands.h"

namespace rp58::cli {
namespace {

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

void PrintGeneralHelp(std::ostream& out) {
  out << "Usage: rp58-cli COMMAND [ARGUMENTS]\n"
         "The command-line tool of RP58Win for KR-416/418 document files (*.P58).\n"
         "\n"
         "Commands:\n";
  std::size_t width = 0;
  for (const Command& c : Commands()) width = std::max(width, c.name.size());
  for (const Command& c : Commands()) {
    out << "  " << c.name << std::string(width - c.name.size() + 2, ' ') << c.summary << "\n";
  }
  out << "\n"
         "Run 'rp58-cli COMMAND --help' for the arguments of a command.\n"
         "Exit status: 0 success, 1 failure (the message is on stderr), 2 wrong usage.\n";
}

void PrintCommandHelp(const Command& command, std::ostream& out) {
  out << "Usage: rp58-cli " << command.name << " " << command.synopsis << "\n\n"
      << command.description;
}

// Splits the arguments after the command name into options and operands.
// "--name value" and "--name=value" for the command's value options; "--"
// ends the options. Returns an empty text or the problem found.
std::string ParseArguments(const Command& command, const std::vector<std::string>& raw,
                           Arguments& args, bool& help) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::string& arg = raw[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      args.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (IsHelp(arg)) {
      help = true;
      continue;
    }
    const auto equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const bool flag = std::find(command.flagOptions.begin(), command.flagOptions.end(), name) !=
                      command.flagOptions.end();
    if (flag && equals == std::string::npos) {
      args.options[name] = "";
      args.ordered.emplace_back(name, std::string());
      continue;
    }
    const bool known = std::find(command.valueOptions.begin(), command.valueOptions.end(), name) !=
                       command.valueOptions.end();
    if (!known) return "unknown option '" + name + "'";
    if (equals != std::string::npos) {
      args.options[name] = arg.substr(equals + 1);
    } else if (i + 1 < raw.size()) {
      args.options[name] = raw[++i];
    } else {
      return "option '" + name + "' needs a value";
    }
    args.ordered.emplace_back(name, args.options[name]);
  }
  if (help) return {};
  if (args.operands.size() < command.minOperands) return "missing file name";
  if (args.operands.size() > command.maxOperands) return "too many arguments";
  return {};
}

int Main(int argc, char** argv) {
  CliPrompter prompter(std::cerr);
  Context context{std::cout, std::cerr, prompter};
  if (argc < 2) {
    std::cerr << "Usage: rp58-cli COMMAND [ARGUMENTS]\nTry 'rp58-cli --help'.\n";
    return static_cast<int>(Exit::Usage);
  }
  const std::string name = argv[1];
  if (IsHelp(name)) {
    PrintGeneralHelp(std::cout);
    return std::cout.flush() ? 0 : 1;
  }
  const Command* command = FindCommand(name);
  if (command == nullptr) {
    std::cerr << "rp58-cli: unknown command '" << name << "'\nTry 'rp58-cli --help'.\n";
    return static_cast<int>(Exit::Usage);
  }

  Arguments args;
  bool help = false;
  const std::string problem =
      ParseArguments(*command, std::vector<std::string>(argv + 2, argv + argc), args, help);
  if (help) {
    PrintCommandHelp(*command, std::cout);
    return std::cout.flush() ? 0 : 1;
  }
  if (!problem.empty()) return static_cast<int>(UsageError(*command, problem, context));

  if (const std::string* trace = args.Option("--trace")) context.traceFile = *trace;
  const Exit result = command->run(args, context);
  if (!std::cout.flush()) {
    std::cerr << "rp58-cli: cannot write the output\n";
    return static_cast<int>(Exit::Failure);
  }
  return static_cast<int>(result);
}

}  // namespace
}  // namespace rp58::cli

int main(int argc, char** argv) { return rp58::cli::Main(argc, argv); }
