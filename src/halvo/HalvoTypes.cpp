/*
 * Registers the console's classes with the engine's TypeRegistry under text names, all in one
 * function. The call chosen sets the kind (asset, record or component), and the template argument
 * ties the C++ class to its name. Since the name is a separate string, renaming a class in C++
 * leaves its registered name as it was.
 */
#include "halvo/HalvoTypes.h"

#include "engine/data/Schema.h"
#include "halvo/core/Cartridge.h"
#include "halvo/core/CartridgeController.h"
#include "halvo/core/ConsoleButtons.h"
#include "halvo/core/DisplayController.h"
#include "halvo/core/HalvoController.h"
#include "halvo/core/InputController.h"
#include "halvo/core/Intro.h"
#include "halvo/debugtool/ConsoleController.h"
#include "halvo/debugtool/Debugger.h"
#include "halvo/faceplates/ConsoleController.h"
#include "halvo/faceplates/FaceplateData.h"
#include "halvo/faceplates/FaceplateSetter.h"
#include "halvo/home/AccountWallet.h"
#include "halvo/home/AccountWizards.h"
#include "halvo/home/Carousels.h"
#include "halvo/home/HomeAccountScreen.h"
#include "halvo/home/HomeController.h"
#include "halvo/home/HomeSettingsScreen.h"

// The compiler checks the template argument but not the string, so a misspelt name still builds.
void Halvo::RegisterHalvoTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Asset<Halvo::Cartridge>("Cartridge");
    // The faceplate types are of two kinds: Faceplate and FaceplateList are assets, while the
    // fields, data and data list types are records.
    TypeRegistry::Record<Halvo::FaceplateFields>("FaceplateFields");
    TypeRegistry::Asset<Halvo::Faceplate>("Faceplate");
    TypeRegistry::Record<Halvo::FaceplateData>("FaceplateData");
    TypeRegistry::Record<Halvo::FaceplateDataList>("FaceplateDataList");
    TypeRegistry::Asset<Halvo::FaceplateList>("FaceplateList");
    TypeRegistry::Component<Halvo::HalvoController>("HalvoController");
    TypeRegistry::Component<Halvo::DisplayController>("DisplayController");
    TypeRegistry::Component<Halvo::CartridgeController>("CartridgeController");
    TypeRegistry::Component<Halvo::Intro>("Intro");
    TypeRegistry::Component<Halvo::InputController>("InputController");
    TypeRegistry::Component<Halvo::ConsoleButtons>("ConsoleButtons");
    TypeRegistry::Component<Halvo::TouchButton>("TouchButton");
    TypeRegistry::Component<Halvo::ConsoleTouch>("ConsoleTouch");
    // Registered with its namespace because DebugTool has a ConsoleController too; the bare name
    // would fit both classes.
    TypeRegistry::Component<Halvo::ConsoleController>("Halvo::ConsoleController");
    TypeRegistry::Component<Halvo::FaceplateSetter>("FaceplateSetter");
    TypeRegistry::Component<Halvo::HomeController>("HomeController");
    TypeRegistry::Component<Halvo::CartridgeSelector>("CartridgeSelector");
    TypeRegistry::Component<Halvo::FaceplateSelector>("FaceplateSelector");
    TypeRegistry::Component<Halvo::CartridgeObject>("CartridgeObject");
    TypeRegistry::Component<Halvo::FaceplateObject>("FaceplateObject");
    TypeRegistry::Component<Halvo::ThemeOrganizer>("ThemeOrganizer");
    TypeRegistry::Component<Halvo::HomeSettingsScreen>("HomeSettingsScreen");
    TypeRegistry::Component<Halvo::HomeAccountScreen>("HomeAccountScreen");
    TypeRegistry::Component<Halvo::AccountLogin>("AccountLogin");
    TypeRegistry::Component<Halvo::AccountSignUp>("AccountSignUp");
    TypeRegistry::Component<Halvo::AccountWallet>("AccountWallet");
    TypeRegistry::Component<DebugTool::Debugger>("Debugger");
    // The counterpart of Halvo::ConsoleController above. The other DebugTool classes go by their
    // bare names, which no other class registered here shares.
    TypeRegistry::Component<DebugTool::ConsoleController>("DebugTool::ConsoleController");
    TypeRegistry::Component<DebugTool::Analyzer>("Analyzer");
    TypeRegistry::Component<DebugTool::DebuggerWindow>("DebuggerWindow");
}
