#pragma once
// The one app of the browser's page, made once the data folder is loaded.
namespace tb {

class App;

// nullptr until the app has started.
App* pageApp();

}  // namespace tb
