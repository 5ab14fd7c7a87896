#pragma once

#include "checker/cd_names.h"
#include "checker/finding.h"
#include "checker/menu_check.h"

#include <string>
#include <vector>

namespace orv::check {

// Collects the findings of one menu file.
class MenuFindings {
  public:
    MenuFindings(std::string file, std::vector<Finding>& out)
        : m_file(std::move(file)), m_out(out) {}
    void error(int line, std::string message) { add(line, Severity::error, std::move(message)); }
    void warning(int line, std::string message) {
        add(line, Severity::warning, std::move(message));
    }

  private:
    void add(int line, Severity severity, std::string message) {
        m_out.push_back({m_file, line, severity, std::move(message)});
    }
    std::string m_file;
    std::vector<Finding>& m_out;
};

// `button 2 "&Docs"`, how findings name a button (k counts from 0).
std::string buttonLabel(int k, const MenuButton& button);

// The background bitmap, and the buttons, text area and control on it.
void checkBackground(const MenuContext& context, const ReadResult& menu, MenuFindings& findings);

// One button's command. `knownCdPath`, when given, is what lookUpCdPath
// already found for a "\" command, so that it is not looked up twice.
void checkCommand(const MenuContext& context, const std::string& label, const std::string& command,
                  int line, MenuFindings& findings, const NameLookup* knownCdPath = nullptr);

} // namespace orv::check
