#pragma once
#include <map>
#include <string>

// The active remote values by key, each as its text: what the analytics hub hands on after a
// fetch, through the ad controller, to the remote-configuration store and the ad test panel.
using RemoteValues = std::map<std::string, std::string>;
