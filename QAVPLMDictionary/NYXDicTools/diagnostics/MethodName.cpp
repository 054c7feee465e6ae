/*
 * Scans a signature once from the left, collecting characters into a name that restarts after each
 * return type or qualifier and ends at the parameter list. Operators are cut out separately,
 * because their symbols would mislead the scan.
 */
#include "QAVPLMDictionary/NYXDicTools/diagnostics/MethodName.h"

#include "platform/text/QAVTextAlgorithms.h"

namespace {

constexpr std::string_view kOperator = "operator";

/// The name of the operator that `text` starts with: everything up to its parameter list.
std::string_view operatorName(std::string_view text) {
  const std::size_t symbol = kOperator.size();
  // In "operator()(int)" the first parentheses belong to the name, so the search starts after
  // them.
  return text.substr(0, text.find('(', text.substr(symbol).starts_with("()") ? symbol + 2 : symbol));
}

bool startsWithOperator(std::string_view text) {
  // The next character must fit an operator, so a name such as "operatorTable" is not taken for
  // one.
  return text.starts_with(kOperator) && text.find_first_of(" ([<>=!+-*/%&|^~,") == kOperator.size();
}

}  // namespace

std::string qualifiedMethodName(std::string_view signature) {
  if (signature.find('(') == signature.npos) return std::string(signature);

  using qav::text::replaceAll;
  // Removed first, because the parenthesis in "(anonymous namespace)" would end the scan.
  const std::string text = replaceAll(replaceAll(signature, "(anonymous namespace)::", ""), "{anonymous}::", "");
  std::string name;
  int templateDepth = 0;
  for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(1)) {
    const char c = rest.front();
    if (c == '<' || c == '>') {
      templateDepth += c == '<' ? 1 : -1;
    } else if (templateDepth > 0) {
      continue;
    } else if (c == '(') {
      break;
    } else if (c == ' ' || c == '*' || c == '&') {
      name.clear();  // That was the return type.
    } else if ((name.empty() || name.back() == ':') && startsWithOperator(rest)) {
      return name.append(operatorName(rest));
    } else {
      name += c;
    }
  }
  return name;
}
