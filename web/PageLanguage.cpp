#include "web/PageLanguage.h"

#include <algorithm>
#include <utility>

namespace {

// More lines than a browser ever lists languages, or than there are catalogues, are not read.
constexpr std::size_t kMostLines = 64;

std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < kMostLines) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

}  // namespace

void PageCatalogue::Begin(std::string code)
{
    if (taken_) return;
    begun_ = true;
    code_ = std::move(code);
    texts_.clear();
    messages_.clear();
}

void PageCatalogue::Add(std::string context, std::string source, std::string translation)
{
    if (!begun_ || taken_) return;
    // kept in order as it comes, so that no sort is needed (a sort's code would be most of the
    // page's code for its language)
    const auto& text = texts_.emplace_back(std::array{std::move(context), std::move(source), std::move(translation)});
    const CatalogueMessage message{text[0], text[1], text[2]};
    const auto place = std::upper_bound(messages_.begin(), messages_.end(), message, [](const auto& a, const auto& b) {
        return std::pair(a.context, a.source) < std::pair(b.context, b.source);
    });
    messages_.insert(place, message);
}

const Catalogue* PageCatalogue::Get()
{
    if (!begun_) return nullptr;
    taken_ = true;
    catalogue_ = Catalogue{code_, messages_};
    return &catalogue_;
}

std::string ChoosePageLanguage(std::string_view languages, std::string_view codes)
{
    return ChooseLanguage(Lines(languages), Lines(codes));
}
