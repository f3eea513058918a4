#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kipzo {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    /// In document order. Text content is dropped.
    std::vector<XmlElement> children;
};

/// The document element. Throws an Error that says what is wrong and on which line.
XmlElement parseXml(std::string_view text);

} // namespace kipzo
