#pragma once

#include <string>

#include "data/master/Localized.h"
#include "engine/base/Fields.h"

namespace gf {

/// A quest's title and what is said as it is taken, runs and ends. Its id is the `missionId`.
struct MMissionText {
    static constexpr std::string_view kName = "MMissionText";

    int id = 0;
    std::string titleE, titleJ, receiveE, receiveJ, processingE, processingJ, endE, endJ;
    FIELDS(id, titleE, titleJ, receiveE, receiveJ, processingE, processingJ, endE, endJ)

    std::string title() const { return Localized(titleJ, titleE, titleJ); }
    std::string receive() const { return Localized(receiveJ, receiveE, receiveJ); }
    std::string processing() const { return Localized(processingJ, processingE, processingJ); }
    std::string end() const { return Localized(endJ, endE, endJ); }
};

}  // namespace gf
