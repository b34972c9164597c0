namespace velmora_store_layer {}
