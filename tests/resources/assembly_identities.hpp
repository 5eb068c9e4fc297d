#pragma once

// The assemblyIdentity elements of an application manifest with their
// attributes. A light reading of the XML that is enough for a manifest:
// comments are skipped, quotes may be single or double, and elements may
// carry a namespace prefix.

#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

struct AssemblyIdentity {
    std::map<std::string, std::string> attributes;
    bool dependency = false;  // inside a dependentAssembly element
};

inline std::string WithoutComments(std::string_view xml) {
    static const std::regex comment("<!--[\\s\\S]*?-->");
    return std::regex_replace(std::string(xml), comment, "");
}

inline std::string LocalName(const std::string& name) {
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

inline std::map<std::string, std::string> Attributes(const std::string& text) {
    static const std::regex attribute("([\\w:.-]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')");
    std::map<std::string, std::string> attributes;
    for (std::sregex_iterator it(text.begin(), text.end(), attribute), end; it != end; ++it) {
        const std::smatch& match = *it;
        attributes[match[1]] = match[2].matched ? match[2].str() : match[3].str();
    }
    return attributes;
}

inline std::vector<AssemblyIdentity> AssemblyIdentities(std::string_view manifest) {
    static const std::regex tag("<(/?)([A-Za-z_][\\w:.-]*)([^>]*)>");
    const std::string xml = WithoutComments(manifest);
    std::vector<AssemblyIdentity> identities;
    int dependentAssemblyDepth = 0;
    for (std::sregex_iterator it(xml.begin(), xml.end(), tag), end; it != end; ++it) {
        const std::smatch& match = *it;
        const bool closing = match[1].length() > 0;
        const std::string name = LocalName(match[2]);
        const std::string rest = match[3];
        const bool selfClosing = !rest.empty() && rest.back() == '/';
        if (name == "dependentAssembly" && !selfClosing) {
            dependentAssemblyDepth += closing ? -1 : 1;
        } else if (name == "assemblyIdentity" && !closing) {
            identities.push_back({Attributes(rest), dependentAssemblyDepth > 0});
        }
    }
    return identities;
}
