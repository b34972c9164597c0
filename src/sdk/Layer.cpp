namespace velmora_sdk_layer {}
