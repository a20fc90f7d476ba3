#include "engine/render/text/DrawOutput.h"

namespace Engine {

DrawOutput& DrawOutput::Get() {
    static DrawOutput output;
    return output;
}

}  // namespace Engine
