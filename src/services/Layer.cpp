namespace velmora_services_layer {}
