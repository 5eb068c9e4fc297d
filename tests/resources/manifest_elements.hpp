#pragma once

// Every element of an application manifest under its full name: the
// namespace it is in, as its own or an enclosing xmlns declaration gives it,
// and its local name, for itself and each element around it. Enough of XML
// for a manifest, on top of the light reading in assembly_identities.hpp.

#include "assembly_identities.hpp"

#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

struct ManifestElement {
    std::vector<std::string> path;  // "{namespace}name", from the root element down to this one
    std::string text;  // the text directly inside it, without the blanks around it
};

inline std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

inline std::vector<ManifestElement> ManifestElements(std::string_view manifest) {
    struct Open {
        std::size_t element;
        std::map<std::string, std::string> namespaces;  // prefix ("" for the default) to name
    };
    static const std::regex tag("<(/?)([A-Za-z_][\\w:.-]*)([^>]*)>");
    const std::string xml = WithoutComments(manifest);
    std::vector<ManifestElement> elements;
    std::vector<Open> open;
    std::size_t textStart = 0;
    for (std::sregex_iterator it(xml.begin(), xml.end(), tag), end; it != end; ++it) {
        const std::smatch& match = *it;
        if (!open.empty()) {
            elements[open.back().element].text +=
                xml.substr(textStart, static_cast<std::size_t>(match.position()) - textStart);
        }
        textStart = static_cast<std::size_t>(match.position() + match.length());
        if (match[1].length() > 0) {
            if (!open.empty()) {
                open.pop_back();
            }
            continue;
        }
        const std::string name = match[2];
        const std::string rest = match[3];
        std::map<std::string, std::string> namespaces = open.empty() ? std::map<std::string, std::string>{}
                                                                     : open.back().namespaces;
        for (const auto& [attribute, value] : Attributes(rest)) {
            if (attribute == "xmlns") {
                namespaces[""] = value;
            } else if (attribute.starts_with("xmlns:")) {
                namespaces[attribute.substr(6)] = value;
            }
        }
        const auto colon = name.find(':');
        const std::string prefix = colon == std::string::npos ? "" : name.substr(0, colon);
        ManifestElement element;
        if (!open.empty()) {
            element.path = elements[open.back().element].path;
        }
        element.path.push_back("{" + namespaces[prefix] + "}" + LocalName(name));
        elements.push_back(std::move(element));
        if (rest.empty() || rest.back() != '/') {
            open.push_back({elements.size() - 1, std::move(namespaces)});
        }
    }
    for (ManifestElement& element : elements) {
        element.text = Trimmed(element.text);
    }
    return elements;
}
