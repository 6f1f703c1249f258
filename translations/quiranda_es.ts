<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>QUIRANDA</name>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No quiero</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Truco paulista para dois jogadores em rede</source>
        <translation>Truco paulista para dos jugadores en red</translation>
    </message>
    <message>
        <source>Software livre sob a licença GNU GPL, versão 3 ou posterior, sem garantia alguma.</source>
        <translation>Software libre bajo la licencia GNU GPL, versión 3 o posterior, sin garantía alguna.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>TRUCO      </source>
        <translation>TRUCO      </translation>
    </message>
    <message>
        <source>SEIS</source>
        <translation>SEIS</translation>
    </message>
    <message>
        <source>&amp;SIM</source>
        <translation>&amp;QUIERO</translation>
    </message>
    <message>
        <source>NOVE</source>
        <translation>NUEVE</translation>
    </message>
    <message>
        <source>DOZE</source>
        <translation>DOCE</translation>
    </message>
    <message>
        <source>Mão de Onze </source>
        <translation>Mano de once </translation>
    </message>
    <message>
        <source>Mão de Onze para Você</source>
        <translation>Mano de once para ti</translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>¿Quieres jugarla?</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Como Jogar o TRUCO</source>
        <translation>Cómo jugar al TRUCO</translation>
    </message>
    <message>
        <source>SEQUENCIAS, JOGADAS, COMO SE JOGA ?</source>
        <translation>ORDEN, BAZAS, CÓMO SE JUEGA</translation>
    </message>
    <message>
        <source>Sequencia Normal:</source>
        <translation>Orden normal:</translation>
    </message>
    <message>
        <source>    Essa é a sequência normal do jogo não importando o nipe, quer dizer que sem contar com a manilha o 3 de paus é a maior carta do jogo.</source>
        <translation>    Este es el orden normal de las cartas, sin importar el palo: sin contar la manilla, el 3 de tréboles es la carta más alta del juego.</translation>
    </message>
    <message>
        <source>Manilha:</source>
        <translation>Manilla:</translation>
    </message>
    <message>
        <source>       Para as manilhas uma carta acima da que vira usando a sequencia normal é a manilha, ex se vira 3 a manilha é o 4, se vira 5 é o 6, as manilhas seguem a sequencia dos nipes Paus, Copas, Espada e Ouro.</source>
        <translation>       La manilla es la carta que sigue a la que se da vuelta en el orden normal: si sale un 3 la manilla es el 4, si sale un 5 es el 6. Las manillas siguen el orden de los palos: tréboles, corazones, picas y diamantes.</translation>
    </message>
    <message>
        <source>COMO SE JOGA:</source>
        <translation>CÓMO SE JUEGA:</translation>
    </message>
    <message>
        <source>Tela Cheia 640 x 480           Janela 800 x 600 (Melhor Resolução)</source>
        <translation>Pantalla completa 640 x 480           Ventana 800 x 600 (mejor resolución)</translation>
    </message>
    <message>
        <source>Truco paulista a dois, pela rede</source>
        <translation>Truco paulista para dos, en red</translation>
    </message>
    <message>
        <source>Se você estiver conectado e esse é seu 
jogador então de dois cliques se você deseja 
trocar a FOTO ou o NOME.</source>
        <translation>Si estás conectado y este es tu 
jugador, haz doble clic para cambiar 
la FOTO o el NOMBRE.</translation>
    </message>
    <message>
        <source>TRUCO</source>
        <translation>TRUCO</translation>
    </message>
    <message>
        <source>&amp;Novo Jogo</source>
        <translation>&amp;Nuevo juego</translation>
    </message>
    <message>
        <source>Novo Jogo, estabelece um Novo Jogo, sem 
que você precise desconectar </source>
        <translation>Nuevo juego: empieza un juego nuevo sin 
que tengas que desconectarte</translation>
    </message>
    <message>
        <source>&amp;Truco</source>
        <translation>&amp;Truco</translation>
    </message>
    <message>
        <source>Pede Truco,  Seis, Nove ou Doze </source>
        <translation>Canta Truco, Seis, Nueve o Doce</translation>
    </message>
    <message>
        <source>Esconde carta, após clicar o botão desse e 
você clica na carta que deseja Esconder</source>
        <translation>Esconde una carta: haz clic en este botón y 
luego en la carta que quieres jugar tapada</translation>
    </message>
    <message>
        <source>Co&amp;rre</source>
        <translation>Me voy al &amp;mazo</translation>
    </message>
    <message>
        <source>Corre da jogada atual</source>
        <translation>Se va al mazo en la mano actual</translation>
    </message>
    <message>
        <source>Abre o Servidor que ficara a espera de um 
processo Cliente</source>
        <translation>Abre el servidor, que espera 
a que se conecte un cliente</translation>
    </message>
    <message>
        <source>Conecta com o processo Servidor esta 
conexão é dada por IP ou Host</source>
        <translation>Se conecta con el servidor, por su 
dirección IP o nombre de host</translation>
    </message>
    <message>
        <source>Desconecta atual conexão, independente 
Cliente e Servidor</source>
        <translation>Cierra la conexión actual, 
como cliente o como servidor</translation>
    </message>
    <message>
        <source>Opções, configuração de carta, fundo, tempo 
de espera</source>
        <translation>Opciones: reverso de las cartas, fondo, 
tiempo de espera</translation>
    </message>
    <message>
        <source>Sair do QUIRANDA</source>
        <translation>Salir de QUIRANDA</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Altera as mensagens que serão exibidas a 
você quando o adversário trucar e altera 
também as mensagens padrões que aparecem 
do chat.</source>
        <translation>Cambia los mensajes que ves cuando 
tu adversario canta truco, y también 
los mensajes rápidos del chat.</translation>
    </message>
    <message>
        <source>HOST:</source>
        <translation>HOST:</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>&amp;Jogo</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Conexão</source>
        <translation>&amp;Conexión</translation>
    </message>
    <message>
        <source>&amp;Servidor</source>
        <translation>&amp;Servidor</translation>
    </message>
    <message>
        <source>&amp;Cliente</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>&amp;Abrir sala na internet</source>
        <translation>&amp;Abrir una sala en internet</translation>
    </message>
    <message>
        <source>&amp;Entrar numa sala</source>
        <translation>&amp;Entrar en una sala</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Reduzir</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Tamanho normal</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Info e Como se Joga...</source>
        <translation>Información y cómo se juega...</translation>
    </message>
    <message>
        <source>So&amp;m</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Animações</source>
        <translation>&amp;Animaciones</translation>
    </message>
    <message>
        <source>Continuar contra o computador</source>
        <translation>Seguir contra la computadora</translation>
    </message>
    <message>
        <source>Continuar contra o &amp;computador</source>
        <translation>Seguir contra la &amp;computadora</translation>
    </message>
    <message>
        <source>&amp;Praticar</source>
        <translation>&amp;Practicar</translation>
    </message>
    <message>
        <source>Fácil</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Médio</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Difícil</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>MANILHA</source>
        <translation>MANILLA</translation>
    </message>
    <message>
        <source>Jogadas</source>
        <translation>Bazas</translation>
    </message>
    <message>
        <source>Mostra as cartas de cada jogada desta mão e quem levou</source>
        <translation>Muestra las cartas de cada baza de esta mano y quién la ganó</translation>
    </message>
    <message>
        <source>%1ª JOGADA</source>
        <translation>%1.ª BAZA</translation>
    </message>
    <message>
        <source>CORTA A PRÓXIMA</source>
        <translation>CORTA LA PRÓXIMA</translation>
    </message>
    <message>
        <source>Quem corta o baralho na próxima mão</source>
        <translation>Quién corta el mazo en la próxima mano</translation>
    </message>
    <message>
        <source>A mão joga primeiro na primeira jogada; o pé, por último</source>
        <translation>La mano juega primero en la primera baza; el pie, último</translation>
    </message>
    <message>
        <source>--------------- Bem Vindo ---------------</source>
        <translation>--------------- Bienvenido ---------------</translation>
    </message>
    <message>
        <source> O TRUCO CHEGOU A INTERNET... </source>
        <translation> EL TRUCO LLEGÓ A INTERNET... </translation>
    </message>
    <message>
        <source>QUIRANDA %1  -  Truco paulista a dois, pela rede</source>
        <translation>QUIRANDA %1  -  Truco paulista para dos, en red</translation>
    </message>
    <message>
        <source>O adversário do computador (o programa quiranda-bot) não foi encontrado nem ao lado deste programa nem no PATH.</source>
        <translation>El adversario de la computadora (el programa quiranda-bot) no se encontró ni junto a este programa ni en el PATH.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o adversário do computador</source>
        <translation>No se pudo iniciar el adversario de la computadora</translation>
    </message>
    <message>
        <source>Sala não encontrada: confira o código (uma sala espera 10 minutos)</source>
        <translation>Sala no encontrada: revisa el código (una sala espera 10 minutos)</translation>
    </message>
    <message>
        <source>Esta sala já tem os seus dois jogadores</source>
        <translation>Esta sala ya tiene sus dos jugadores</translation>
    </message>
    <message>
        <source>Códigos demais tentados: espere um minuto e tente de novo</source>
        <translation>Demasiados códigos probados: espera un minuto y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>A sala fechou: ninguém entrou em 10 minutos</source>
        <translation>La sala se cerró: nadie entró en 10 minutos</translation>
    </message>
    <message>
        <source>O servidor de encontro não entendeu o pedido</source>
        <translation>El servidor de encuentro no entendió el pedido</translation>
    </message>
    <message>
        <source>O servidor de encontro está reiniciando: tente de novo daqui a pouco</source>
        <translation>El servidor de encuentro se está reiniciando: vuelve a intentarlo en un momento</translation>
    </message>
    <message>
        <source>O servidor de encontro recusou: %1</source>
        <translation>El servidor de encuentro rechazó: %1</translation>
    </message>
    <message>
        <source>O servidor de encontro fechou a conexão</source>
        <translation>El servidor de encuentro cerró la conexión</translation>
    </message>
    <message>
        <source>TRUCO!</source>
        <translation>¡TRUCO!</translation>
    </message>
    <message>
        <source>SEIS!</source>
        <translation>¡SEIS!</translation>
    </message>
    <message>
        <source>NOVE!</source>
        <translation>¡NUEVE!</translation>
    </message>
    <message>
        <source>DOZE!</source>
        <translation>¡DOCE!</translation>
    </message>
    <message>
        <source>Você pediu %1</source>
        <translation>Cantaste %1</translation>
    </message>
    <message>
        <source>%1 pediu %2</source>
        <translation>%1 cantó %2</translation>
    </message>
    <message>
        <source>Você aceitou</source>
        <translation>Quisiste</translation>
    </message>
    <message>
        <source>%1 aceitou</source>
        <translation>%1 quiso</translation>
    </message>
    <message>
        <source>Você não quis</source>
        <translation>No quisiste</translation>
    </message>
    <message>
        <source>%1 não quis</source>
        <translation>%1 no quiso</translation>
    </message>
    <message>
        <source>Você correu</source>
        <translation>Te fuiste al mazo</translation>
    </message>
    <message>
        <source>%1 correu</source>
        <translation>%1 se fue al mazo</translation>
    </message>
    <message>
        <source>Quero</source>
        <translation>¡Quiero!</translation>
    </message>
    <message>
        <source>Não quero</source>
        <translation>¡No quiero!</translation>
    </message>
    <message>
        <source>Corro</source>
        <translation>Me voy al mazo</translation>
    </message>
    <message>
        <source>Você fez %1 ponto — %2 x %3</source>
        <translation>Hiciste %1 punto — %2 a %3</translation>
    </message>
    <message>
        <source>Você fez %1 pontos — %2 x %3</source>
        <translation>Hiciste %1 puntos — %2 a %3</translation>
    </message>
    <message>
        <source>CLIENTE</source>
        <translation>CLIENTE</translation>
    </message>
    <message>
        <source>SERVIDOR</source>
        <translation>SERVIDOR</translation>
    </message>
    <message>
        <source>%1 fez %2 ponto — %3 x %4</source>
        <translation>%1 hizo %2 punto — %3 a %4</translation>
    </message>
    <message>
        <source>%1 fez %2 pontos — %3 x %4</source>
        <translation>%1 hizo %2 puntos — %3 a %4</translation>
    </message>
    <message>
        <source>%1 vale %2; recusar dá %3 ao outro jogador</source>
        <translation>%1 vale %2; no querer da %3 al otro jugador</translation>
    </message>
    <message>
        <source>%1 vale %2; recusar dá %3 a %4</source>
        <translation>%1 vale %2; no querer da %3 a %4</translation>
    </message>
    <message>
        <source>Cliente conectado: socket(%1) IP=%2 Port=%3</source>
        <translation>Cliente conectado: socket(%1) IP=%2 Puerto=%3</translation>
    </message>
    <message>
        <source>Servidor</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Conectado com IP=%1 na porta #%2</source>
        <translation>Conectado con IP=%1 en el puerto #%2</translation>
    </message>
    <message>
        <source>Ultima conexão no socket(%1)</source>
        <translation>Última conexión en el socket(%1)</translation>
    </message>
    <message>
        <source>Desconectado...</source>
        <translation>Desconectado...</translation>
    </message>
    <message>
        <source>Conexão fechada: o outro lado não lê o que recebe</source>
        <translation>Conexión cerrada: el otro lado no lee lo que recibe</translation>
    </message>
    <message>
        <source>Conexão fechada: a chave da partida não veio em %1 s</source>
        <translation>Conexión cerrada: la clave de la partida no llegó en %1 s</translation>
    </message>
    <message>
        <source>Chamada sem a chave recusada</source>
        <translation>Llamada sin la clave rechazada</translation>
    </message>
    <message>
        <source>Conexão fechada: o cliente não mandou a versão em %1 s</source>
        <translation>Conexión cerrada: el cliente no envió su versión en %1 s</translation>
    </message>
    <message>
        <source>A partida com %1 foi abandonada</source>
        <translation>La partida con %1 fue abandonada</translation>
    </message>
    <message>
        <source>Deseja Desconectar ? </source>
        <translation>¿Quieres desconectarte?</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Deseja desconectar?</source>
        <translation>¿Quieres desconectarte?</translation>
    </message>
    <message>
        <source>Corte o Baralho!!!</source>
        <translation>¡¡¡Corta el mazo!!!</translation>
    </message>
    <message>
        <source>Esperando %1, Cortar</source>
        <translation>Esperando que %1 corte</translation>
    </message>
    <message>
        <source>CORTE O BARALHO</source>
        <translation>CORTA EL MAZO</translation>
    </message>
    <message>
        <source>Fundo</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>CLIQUE SOBRE O FUNDO DESEJADO</source>
        <translation>HAZ CLIC EN EL FONDO QUE QUIERAS</translation>
    </message>
    <message>
        <source>Conexão Com Servidor</source>
        <translation>Conexión con el servidor</translation>
    </message>
    <message>
        <source>Endereço IP ou Host a Conectar</source>
        <translation>Dirección IP o host al que conectar</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Port number of &apos;listening&apos; partner to connect to or port to &apos;listen&apos; on</source>
        <translation>Número de puerto del otro jugador que escucha, o puerto donde escuchar</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Entrar numa sala</source>
        <translation>Entrar en una sala</translation>
    </message>
    <message>
        <source>Código da sala (6 letras)</source>
        <translation>Código de la sala (6 letras)</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>TRUCO:</source>
        <translation>TRUCO:</translation>
    </message>
    <message>
        <source>SEIS:</source>
        <translation>SEIS:</translation>
    </message>
    <message>
        <source>NOVE:</source>
        <translation>NUEVE:</translation>
    </message>
    <message>
        <source>DOZE:</source>
        <translation>DOCE:</translation>
    </message>
    <message>
        <source>VITÓRIA:</source>
        <translation>VICTORIA:</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Nome:    (Somente 10 Caracteres)</source>
        <translation>Nombre:  (hasta 10 caracteres)</translation>
    </message>
    <message>
        <source>Abrindo Servidor</source>
        <translation>Abriendo el servidor</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Abrir sala na internet</source>
        <translation>Abrir una sala en internet</translation>
    </message>
    <message>
        <source>Abrir sala</source>
        <translation>Abrir sala</translation>
    </message>
    <message>
        <source>Servidor de encontro: %1</source>
        <translation>Servidor de encuentro: %1</translation>
    </message>
    <message>
        <source>Escuta em: %1</source>
        <translation>Escucha en: %1</translation>
    </message>
    <message>
        <source>Abrindo sala no servidor de encontro %1</source>
        <translation>Abriendo una sala en el servidor de encuentro %1</translation>
    </message>
    <message>
        <source>Listando no mastersocket(%1)</source>
        <translation>Escuchando en el mastersocket(%1)</translation>
    </message>
    <message>
        <source> Port=%1</source>
        <translation> Puerto=%1</translation>
    </message>
    <message>
        <source> IP=%1</source>
        <translation> IP=%1</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>BARALHO</source>
        <translation>BARAJA</translation>
    </message>
    <message>
        <source>Tempo de Pausa</source>
        <translation>Tiempo de pausa</translation>
    </message>
    <message>
        <source>Em milissegundos (0 a 999): a pausa do jogo depois de cada vaza julgada,
antes da próxima; o outro jogador recebe o mesmo tempo.</source>
        <translation>En milisegundos (0 a 999): la pausa del juego después de cada baza,
antes de la siguiente; el otro jugador recibe el mismo tiempo.</translation>
    </message>
    <message>
        <source>Fundo:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Servidor de encontro (endereço:porta):</source>
        <translation>Servidor de encuentro (dirección:puerto):</translation>
    </message>
    <message>
        <source>Para abrir uma sala na internet ou entrar numa</source>
        <translation>Para abrir una sala en internet o entrar en una</translation>
    </message>
    <message>
        <source>Sala na internet</source>
        <translation>Sala en internet</translation>
    </message>
    <message>
        <source>Passe este código ao outro jogador:</source>
        <translation>Pásale este código al otro jugador:</translation>
    </message>
    <message>
        <source>Aguardando o outro jogador... (a sala espera 10 minutos)</source>
        <translation>Esperando al otro jugador... (la sala espera 10 minutos)</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Código copiado. Aguardando o outro jogador...</source>
        <translation>Código copiado. Esperando al otro jugador...</translation>
    </message>
    <message>
        <source>Jogar</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>EMPATE</source>
        <translation>PARDA</translation>
    </message>
    <message>
        <source>VOCÊ</source>
        <translation>TÚ</translation>
    </message>
    <message>
        <source>VALE %1</source>
        <translation>VALE %1</translation>
    </message>
    <message>
        <source>VOCÊ LEVOU</source>
        <translation>GANASTE</translation>
    </message>
    <message>
        <source>%1 LEVOU</source>
        <translation>GANÓ %1</translation>
    </message>
    <message>
        <source>Voltar à partida contra %1 (%2 x %3)</source>
        <translation>Volver a la partida contra %1 (%2 a %3)</translation>
    </message>
    <message>
        <source>Deseja Finalizar a Partida Atual ? </source>
        <translation>¿Quieres terminar la partida actual?</translation>
    </message>
    <message>
        <source>Novo Jogo</source>
        <translation>Nuevo juego</translation>
    </message>
    <message>
        <source>MIAUUU!!!!....MIAU!!!!....MIAU!!!!</source>
        <translation>MIAUUU!!!!....MIAU!!!!....MIAU!!!!</translation>
    </message>
    <message>
        <source>SUA VEZ...</source>
        <translation>TE TOCA...</translation>
    </message>
    <message>
        <source>Esperando %1, Jogar</source>
        <translation>Esperando que %1 juegue</translation>
    </message>
    <message>
        <source>Esperando %1, Jogar...</source>
        <translation>Esperando que %1 juegue...</translation>
    </message>
    <message>
        <source>%1 - aguardando %2 (%3)</source>
        <translation>%1 - esperando a %2 (%3)</translation>
    </message>
    <message>
        <source>Conexão perdida - aguardando %1 (%2)</source>
        <translation>Conexión perdida - esperando a %1 (%2)</translation>
    </message>
    <message>
        <source>Chamada de %1 recusada: sem a chave da partida com %2</source>
        <translation>Llamada de %1 rechazada: no trae la clave de la partida con %2</translation>
    </message>
    <message>
        <source>Chamada de %1 recusada: a chave veio antes do pedido</source>
        <translation>Llamada de %1 rechazada: la clave llegó antes del pedido</translation>
    </message>
    <message>
        <source>Chamada de %1 recusada: chaves erradas demais em 1 minuto</source>
        <translation>Llamada de %1 rechazada: demasiadas claves erróneas en 1 minuto</translation>
    </message>
    <message>
        <source>Chaves erradas demais</source>
        <translation>Demasiadas claves erróneas</translation>
    </message>
    <message>
        <source>Chamada de %1 recusada: a chave da partida está errada</source>
        <translation>Llamada de %1 rechazada: la clave de la partida es errónea</translation>
    </message>
    <message>
        <source>Chave errada recusada</source>
        <translation>Clave errónea rechazada</translation>
    </message>
    <message>
        <source>A mesa de %1 espera o jogador da última partida: tente de novo daqui a %2</source>
        <translation>La mesa de %1 espera al jugador de la última partida: vuelve a intentarlo dentro de %2</translation>
    </message>
    <message>
        <source>A partida com %1 não pôde ser retomada</source>
        <translation>La partida con %1 no pudo reanudarse</translation>
    </message>
    <message>
        <source>O servidor de encontro está reiniciando: a partida espera por ele</source>
        <translation>El servidor de encuentro se está reiniciando: la partida lo espera</translation>
    </message>
    <message>
        <source>%1 não voltou em 2 minutos: a partida foi encerrada</source>
        <translation>%1 no volvió en 2 minutos: la partida terminó</translation>
    </message>
    <message>
        <source>Partida encerrada</source>
        <translation>Partida terminada</translation>
    </message>
    <message>
        <source>Partida retomada: %1 x %2</source>
        <translation>Partida reanudada: %1 a %2</translation>
    </message>
    <message>
        <source>Informe o servidor de encontro (endereço:porta) em Opções.</source>
        <translation>Indica el servidor de encuentro (dirección:puerto) en Opciones.</translation>
    </message>
    <message>
        <source>Servidor de encontro inválido: %1 (use endereço:porta)</source>
        <translation>Servidor de encuentro no válido: %1 (usa dirección:puerto)</translation>
    </message>
    <message>
        <source>Sala aberta, código %1: aguardando o outro jogador</source>
        <translation>Sala abierta, código %1: esperando al otro jugador</translation>
    </message>
    <message>
        <source>%1, Você Ganhou!!! Parabéns</source>
        <translation>%1, ¡¡¡Ganaste!!! Felicidades</translation>
    </message>
    <message>
        <source>%1, Você Perdeu!!!</source>
        <translation>%1, ¡¡¡Perdiste!!!</translation>
    </message>
    <message>
        <source>JOGADA %1</source>
        <translation>BAZA %1</translation>
    </message>
    <message>
        <source>%1, LEVOU...</source>
        <translation>GANÓ %1...</translation>
    </message>
    <message>
        <source>VOCE LEVOU...</source>
        <translation>GANASTE...</translation>
    </message>
    <message>
        <source>Ganhou</source>
        <translation>Ganó</translation>
    </message>
    <message>
        <source>Perdeu</source>
        <translation>Perdió</translation>
    </message>
    <message>
        <source>Parabens!!!, Voce Ganhou</source>
        <translation>¡¡¡Felicidades!!!, Ganaste</translation>
    </message>
    <message>
        <source>Voce Perdeu!!!</source>
        <translation>¡¡¡Perdiste!!!</translation>
    </message>
    <message>
        <source>Voce Ganhou!!!</source>
        <translation>¡¡¡Ganaste!!!</translation>
    </message>
    <message>
        <source>&amp;Seis</source>
        <translation>&amp;Seis</translation>
    </message>
    <message>
        <source>&amp;Nove</source>
        <translation>&amp;Nueve</translation>
    </message>
    <message>
        <source>&amp;Doze</source>
        <translation>&amp;Doce</translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>TRUCO!!!</source>
        <translation>¡¡¡TRUCO!!!</translation>
    </message>
    <message>
        <source>SEIS!!!</source>
        <translation>¡¡¡SEIS!!!</translation>
    </message>
    <message>
        <source>NOVE!!!</source>
        <translation>¡¡¡NUEVE!!!</translation>
    </message>
    <message>
        <source>DOZE!!!</source>
        <translation>¡¡¡DOCE!!!</translation>
    </message>
    <message>
        <source>VITORIA!!!</source>
        <translation>¡¡¡VICTORIA!!!</translation>
    </message>
    <message>
        <source>Empate</source>
        <translation>Parda</translation>
    </message>
    <message>
        <source>SUA</source>
        <translation>TUYA</translation>
    </message>
    <message>
        <source>%1, levou!!!</source>
        <translation>¡¡¡%1 la ganó!!!</translation>
    </message>
    <message>
        <source>EMPATOU</source>
        <translation>PARDA</translation>
    </message>
    <message>
        <source>MINHA</source>
        <translation>MÍA</translation>
    </message>
    <message>
        <source>%1... %2</source>
        <translation>%1... %2</translation>
    </message>
    <message>
        <source>Aceitar</source>
        <translation>Querer</translation>
    </message>
    <message>
        <source>MÃO</source>
        <translation>MANO</translation>
    </message>
    <message>
        <source>PÉ</source>
        <translation>PIE</translation>
    </message>
    <message>
        <source>Mensagem longa demais descartada (mais de 8192 bytes)</source>
        <translation>Mensaje demasiado largo descartado (más de 8192 bytes)</translation>
    </message>
    <message>
        <source>Versões dos aplicativos são incompatíveis...</source>
        <translation>Las versiones de las aplicaciones son incompatibles...</translation>
    </message>
    <message>
        <source>Chamada de %1 recusada: outra versão</source>
        <translation>Llamada de %1 rechazada: otra versión</translation>
    </message>
    <message>
        <source>Chamada de outra versão recusada</source>
        <translation>Llamada de otra versión rechazada</translation>
    </message>
    <message>
        <source>As versões são incompatíveis entre o SERVIDOR e o CLIENTE</source>
        <translation>Las versiones del SERVIDOR y del CLIENTE son incompatibles</translation>
    </message>
    <message>
        <source>Ás</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Dois</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Três</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Quatro</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Cinco</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Seis</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Sete</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Dez</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Onze</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Doze</source>
        <translation>Doce</translation>
    </message>
    <message>
        <source>Português (Brasil)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>ONZE</source>
        <translation>ONCE</translation>
    </message>
    <message>
        <source>onze</source>
        <translation>once</translation>
    </message>
    <message>
        <source>Truco paulista</source>
        <translation>Truco paulista</translation>
    </message>
    <message>
        <source>ESCURA</source>
        <translation>A OSCURAS</translation>
    </message>
    <message>
        <source>Manilha velha</source>
        <translation>Manilla vieja</translation>
    </message>
    <message>
        <source>Baralho limpo</source>
        <translation>Baraja limpia</translation>
    </message>
    <message>
        <source>Truco mineiro</source>
        <translation>Truco mineiro</translation>
    </message>
    <message>
        <source>DEZ</source>
        <translation>DIEZ</translation>
    </message>
    <message>
        <source>&amp;Dez</source>
        <translation>&amp;Diez</translation>
    </message>
    <message>
        <source>dez</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>MÃO DE FERRO</source>
        <translation>MANO DE HIERRO</translation>
    </message>
    <message>
        <source>Jogo rápido</source>
        <translation>Partida rápida</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Sala pública, na lista do servidor: sim</source>
        <translation>Sala pública, en la lista del servidor: sí</translation>
    </message>
    <message>
        <source>Sala pública, na lista do servidor: não</source>
        <translation>Sala pública, en la lista del servidor: no</translation>
    </message>
    <message>
        <source>Procurando parceiro no servidor de encontro %1</source>
        <translation>Buscando compañero en el servidor de encuentro %1</translation>
    </message>
    <message>
        <source>%1 - %2 - 4 jogadores</source>
        <translation>%1 - %2 - 4 jugadores</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Nenhuma sala pública esperando</source>
        <translation>Ninguna sala pública esperando</translation>
    </message>
    <message>
        <source>1 mesa esperando jogadores:</source>
        <translation>1 mesa esperando jugadores:</translation>
    </message>
    <message>
        <source>%1 mesas esperando jogadores:</source>
        <translation>%1 mesas esperando jugadores:</translation>
    </message>
    <message>
        <source>Procurando um parceiro para uma partida de dois, regras %1...</source>
        <translation>Buscando un compañero para una partida de dos, reglas %1...</translation>
    </message>
    <message>
        <source>Esperando há %1</source>
        <translation>Esperando desde hace %1</translation>
    </message>
    <message>
        <source>Mão de %1 </source>
        <translation>Mano de %1 </translation>
    </message>
    <message>
        <source>Mão de %1 para Você</source>
        <translation>Mano de %1 para ti</translation>
    </message>
    <message>
        <source>Mão de %1!!!</source>
        <translation>¡¡¡Mano de %1!!!</translation>
    </message>
    <message>
        <source>Mão de %1, Aguarde!!!</source>
        <translation>¡¡¡Mano de %1, espera!!!</translation>
    </message>
    <message>
        <source>%1!!!</source>
        <translation>¡¡¡%1!!!</translation>
    </message>
    <message>
        <source>MANILHAS</source>
        <translation>MANILLAS</translation>
    </message>
    <message>
        <source>ZAP</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>7C AE 7O</source>
        <translation>7C AP 7D</translation>
    </message>
    <message>
        <source>Parceiro encontrado: aguardando a entrada dele na sala</source>
        <translation>Compañero encontrado: esperando que entre en la sala</translation>
    </message>
    <message>
        <source>Parceiro encontrado: entrando na sala dele</source>
        <translation>Compañero encontrado: entrando en su sala</translation>
    </message>
    <message>
        <source>1 mesa esperando jogadores</source>
        <translation>1 mesa esperando jugadores</translation>
    </message>
    <message>
        <source>%1 mesas esperando jogadores</source>
        <translation>%1 mesas esperando jugadores</translation>
    </message>
    <message>
        <source>Este servidor de encontro não mostra salas públicas: passe o código</source>
        <translation>Este servidor de encuentro no muestra salas públicas: pase el código</translation>
    </message>
    <message>
        <source>%1, TRUCOU EM MÃO DE %2!!!</source>
        <translation>¡¡¡%1 CANTÓ TRUCO EN LA MANO DE %2!!!</translation>
    </message>
    <message>
        <source>Pedir truco na mão de %1 perde a partida. Pedir assim mesmo?</source>
        <translation>Cantar truco en la mano de %1 pierde la partida. ¿Cantarlo igual?</translation>
    </message>
    <message>
        <source>Jogo &amp;rápido</source>
        <translation>Partida &amp;rápida</translation>
    </message>
    <message>
        <source>Este servidor de encontro não tem jogo rápido</source>
        <translation>Este servidor de encuentro no tiene partida rápida</translation>
    </message>
    <message>
        <source>Resposta inesperada do servidor de encontro</source>
        <translation>Respuesta inesperada del servidor de encuentro</translation>
    </message>
    <message>
        <source>O programa de %1 não conhece as regras %2: a partida não começa.</source>
        <translation>El programa de %1 no conoce las reglas %2: la partida no empieza.</translation>
    </message>
    <message>
        <source>A mesa de %1 joga com regras que esta versão não conhece (&quot;%2&quot;): a partida não começa.</source>
        <translation>La mesa de %1 juega con reglas que esta versión no conoce (&quot;%2&quot;): la partida no empieza.</translation>
    </message>
    <message>
        <source>A mesa de %1 joga %2, que esta versão não conhece: só o truco paulista.</source>
        <translation>La mesa de %1 juega %2, que esta versión no conoce: solo el truco paulista.</translation>
    </message>
    <message>
        <source>O programa de %1 só joga truco paulista: a partida em %2 não começa.</source>
        <translation>El programa de %1 solo juega truco paulista: la partida en %2 no empieza.</translation>
    </message>
    <message>
        <source>Jogadores:</source>
        <translation>Jugadores:</translation>
    </message>
    <message>
        <source>Regras: %1</source>
        <translation>Reglas: %1</translation>
    </message>
    <message>
        <source>O programa de %1 não conhece as regras %2: a partida não começa. Escolha outras regras para jogar com ele.</source>
        <translation>El programa de %1 no conoce las reglas %2: la partida no empieza. Elige otras reglas para jugar con él.</translation>
    </message>
    <message>
        <source>O programa de %1 só joga truco paulista: a partida em %2 não começa. Escolha o truco paulista para jogar com ele.</source>
        <translation>El programa de %1 solo juega truco paulista: la partida de %2 no empieza. Elige el truco paulista para jugar con él.</translation>
    </message>
    <message>
        <source>Rolar: %1</source>
        <translation>Desplazar: %1</translation>
    </message>
    <message>
        <source>ás</source>
        <translation>as</translation>
    </message>
    <message>
        <source>dois</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>três</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>quatro</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>cinco</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>seis</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>sete</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>doze</source>
        <translation>doce</translation>
    </message>
    <message>
        <source>você</source>
        <translation>tú</translation>
    </message>
    <message>
        <source>virada</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>Carta: %1</source>
        <translation>Carta: %1</translation>
    </message>
    <message>
        <source>Carta jogada por você: %1</source>
        <translation>Carta jugada por ti: %1</translation>
    </message>
    <message>
        <source>Carta jogada por %1: %2</source>
        <translation>Carta jugada por %1: %2</translation>
    </message>
    <message>
        <source>Vira: %1</source>
        <translation>Vira: %1</translation>
    </message>
    <message>
        <source>Sua carta %1: %2</source>
        <translation>Tu carta %1: %2</translation>
    </message>
    <message>
        <source>Carta %1 de %2</source>
        <translation>Carta %1 de %2</translation>
    </message>
    <message>
        <source>%1ª jogada, sua carta: %2</source>
        <translation>Baza %1, tu carta: %2</translation>
    </message>
    <message>
        <source>%1ª jogada, carta de %2: %3</source>
        <translation>Baza %1, carta de %2: %3</translation>
    </message>
    <message>
        <source>Cortar o baralho na carta %1 de %2</source>
        <translation>Cortar el mazo en la carta %1 de %2</translation>
    </message>
    <message>
        <source>Placar: %1 %2, %3 %4</source>
        <translation>Marcador: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Novo jogo</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>truco</source>
        <translation>truco</translation>
    </message>
    <message>
        <source>nove</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>Pedir %1</source>
        <translation>Cantar %1</translation>
    </message>
    <message>
        <source>Esconder a próxima carta</source>
        <translation>Esconder la próxima carta</translation>
    </message>
    <message>
        <source>Correr</source>
        <translation>Irse al mazo</translation>
    </message>
    <message>
        <source>Abrir servidor</source>
        <translation>Abrir servidor</translation>
    </message>
    <message>
        <source>Conectar a um servidor</source>
        <translation>Conectar a un servidor</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Editar as mensagens</source>
        <translation>Editar los mensajes</translation>
    </message>
    <message>
        <source>Mensagem rápida %1</source>
        <translation>Mensaje rápido %1</translation>
    </message>
    <message>
        <source>Jogadas desta mão</source>
        <translation>Bazas de esta mano</translation>
    </message>
    <message>
        <source>%1 de paus</source>
        <translation>%1 de tréboles</translation>
    </message>
    <message>
        <source>%1 de ouros</source>
        <translation>%1 de diamantes</translation>
    </message>
    <message>
        <source>%1 de copas</source>
        <translation>%1 de corazones</translation>
    </message>
    <message>
        <source>%1 de espadas</source>
        <translation>%1 de picas</translation>
    </message>
    <message>
        <source>carta</source>
        <translation>carta</translation>
    </message>
    <message>
        <source>Manilhas: %1, %2, %3, %4</source>
        <translation>Manillas: %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Manilha: %1</source>
        <translation>Manilla: %1</translation>
    </message>
    <message>
        <source>Vale %1</source>
        <translation>Vale %1</translation>
    </message>
    <message>
        <source>Conversa: escreva e tecle Enter</source>
        <translation>Chat: escribe y pulsa Enter</translation>
    </message>
    <message>
        <source>Registro da partida e da conversa</source>
        <translation>Registro de la partida y del chat</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Botões do jogo</source>
        <translation>Botones del juego</translation>
    </message>
    <message>
        <source>Conversa</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Mensagens rápidas</source>
        <translation>Mensajes rápidos</translation>
    </message>
    <message>
        <source>Esta mão</source>
        <translation>Esta mano</translation>
    </message>
    <message>
        <source>Você</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>%1, na vez</source>
        <translation>%1, le toca</translation>
    </message>
    <message>
        <source>Última jogada, sua carta: %1</source>
        <translation>Última baza, tu carta: %1</translation>
    </message>
    <message>
        <source>Última jogada, carta de %1: %2</source>
        <translation>Última baza, carta de %1: %2</translation>
    </message>
    <message>
        <source>%1 diz: %2</source>
        <translation>%1 dice: %2</translation>
    </message>
    <message>
        <source>    O jogo de truco tem 3 
rodadas ou jogadas e ganha 
quem alcançar 12 pontos. A 
cada jogada vence a carta 
maior, quem vencer duas 
jogadas ganha um ponto no 
placar geral.
   Se acontecer de o adversário
jogar um 2 e você também
sendo que não é manilha a
jogada esta empatada, se
isso acontecer na primeira
jogada vale a segunda, se
isso acontecer na segunda ou 
na terceira vale a primeira, e 
se acontecer na primeira e na 
segunda vale a terceira, se isso 
acontecer nas tres na terceira 
quem teve o nipe maior 
ganha.

  O TRUCO

  Quando o jogo não esta 
trucado vale 1 ponto e você 
e o micro podem trucar, 
quando o primeiro ex o advrs. 
trucar você tem direito de 
aceitar ou não, se aceitar o 
jogo passa a valer 3 pontos, e 
você pode pedir 6, ele pode 
pedir 9 e você 12, mas se 
você não aceitar o truco ele 
ganha o valor do jogo atual. 

   Mão de Onze e Escuro

    Quando alguem estiver 
com 11 pontos e o outro não 
ele tera mão de onze, quer 
dizer ele só jogara se quizer, 
se ele jogar e perder seu 
oponente ganhara 3 pontos 
cada vez, se ele não for, seu 
oponente ganhara 1 ponto.
    Quando os dois tiverem 11 
pontos então esta é a escura 
onde o jogador não pode ver 
as cartas é jogar na sorte.

   Outras regras

    Quem abre o jogo escolhe 
as regras.
    Manilha velha: manilhas 
fixas, 4 de paus (zap), 7 de 
copas, ás de espadas e 7 de 
ouros, nessa ordem.
    Baralho limpo: sem os 4, 
5, 6 e 7, com 24 cartas; se 
vira 3 a manilha é o 10.
    Truco mineiro: manilhas 
fixas; a mão vale 2, o truco 
4, depois 6, 10 e 12, e quem 
não aceita dá o valor de 
antes do pedido. Com 10 
pontos é a mão de dez: jogada 
vale 4, recusada dá 2 ao 
outro. Dez a dez é a mão de 
ferro, às cegas. Três jogadas 
empatadas: ninguém marca.

   Aposto que você vai 
adorar...</source>
        <translation>    Una mano de truco tiene 3 rondas, o bazas, y gana quien llega a 12 puntos. Cada baza es de la carta más alta; quien gana dos bazas se anota un punto en el marcador.
   Si tu adversario juega un 2 y tú también, y no es la manilla, la baza queda empardada. Si pasa en la primera, decide la segunda; si pasa en la segunda o en la tercera, decide la primera; si pasa en la primera y en la segunda, decide la tercera; y si pasa en las tres, gana quien tuvo el palo más alto en la tercera.

  EL TRUCO

  Mientras nadie canta truco la mano vale 1 punto, y tanto tú como la computadora pueden cantarlo. Cuando uno de los dos, por ejemplo tu adversario, canta truco, puedes querer o no. Si quieres, la mano pasa a valer 3 puntos, y tú puedes pedir 6, él 9 y tú 12; pero si no quieres el truco, él gana lo que valía la mano hasta entonces.

   Mano de once y a oscuras

    Cuando alguien tiene 11 puntos y el otro no, tiene la mano de once: solo la juega si quiere. Si la juega y pierde, su oponente gana 3 puntos; si no la juega, su oponente gana 1 punto.
    Cuando los dos tienen 11 puntos se juega a oscuras (escura): nadie puede ver las cartas y se juega a la suerte.

   Otras reglas

    Quien abre el juego elige las reglas.
    Manilla velha: manillas fijas, el 4 de bastos (zap), el 7 de copas, el as de espadas y el 7 de oros, en ese orden.
    Baralho limpo (mazo limpio): sin los 4, 5, 6 y 7, 24 cartas; si se da vuelta un 3, la manilla es el 10.
    Truco mineiro: manillas fijas; la mano vale 2, el truco 4, después 6, 10 y 12, y quien no acepta da el valor de antes del canto. Con 10 puntos es la mano de diez: jugada vale 4, rechazada da 2 al otro. Diez a diez es la mano de hierro, a ciegas. Tres bazas empardadas: nadie anota.

   Te apuesto que te va a encantar...</translation>
    </message>
    <message>
        <source>Lugares da mesa</source>
        <translation>Lugares de la mesa</translation>
    </message>
    <message>
        <source>Sua dupla</source>
        <translation>Tu pareja</translation>
    </message>
    <message>
        <source>Adversários</source>
        <translation>Adversarios</translation>
    </message>
    <message>
        <source>Nível do computador:</source>
        <translation>Nivel del ordenador:</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Parceiro</source>
        <translation>Compañero</translation>
    </message>
    <message>
        <source>Este jogador passa a ser o seu parceiro</source>
        <translation>Este jugador pasa a ser tu compañero</translation>
    </message>
    <message>
        <source>Sortear</source>
        <translation>Sortear</translation>
    </message>
    <message>
        <source>Sorteia o seu parceiro entre os outros três lugares</source>
        <translation>Sortea tu compañero entre los otros tres lugares</translation>
    </message>
    <message>
        <source>Começar</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>%1 (você)</source>
        <translation>%1 (tú)</translation>
    </message>
    <message>
        <source>lugar vazio</source>
        <translation>lugar vacío</translation>
    </message>
    <message>
        <source>Tirar</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Nós fizemos 1 ponto — %1 x %2</source>
        <translation>Hicimos 1 punto — %1 x %2</translation>
    </message>
    <message>
        <source>Nós fizemos %3 pontos — %1 x %2</source>
        <translation>Hicimos %3 puntos — %1 x %2</translation>
    </message>
    <message>
        <source>Eles fizeram 1 ponto — %1 x %2</source>
        <translation>Ellos hicieron 1 punto — %1 x %2</translation>
    </message>
    <message>
        <source>Eles fizeram %3 pontos — %1 x %2</source>
        <translation>Ellos hicieron %3 puntos — %1 x %2</translation>
    </message>
    <message>
        <source>Nós</source>
        <translation>Nosotros</translation>
    </message>
    <message>
        <source>Eles</source>
        <translation>Ellos</translation>
    </message>
    <message>
        <source>COMPUTADOR</source>
        <translation>COMPUTADORA</translation>
    </message>
    <message>
        <source>Vitoria</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Você joga a mão de %1</source>
        <translation>Juegas la mano de %1</translation>
    </message>
    <message>
        <source>%1 joga a mão de %2</source>
        <translation>%1 juega la mano de %2</translation>
    </message>
    <message>
        <source>Você não quis jogar a mão de %1</source>
        <translation>No quisiste jugar la mano de %1</translation>
    </message>
    <message>
        <source>%1 não quis jogar a mão de %2</source>
        <translation>%1 no quiso jugar la mano de %2</translation>
    </message>
    <message>
        <source>%1!</source>
        <translation>¡%1!</translation>
    </message>
    <message>
        <source>Jogo a mão de %1</source>
        <translation>Juego la mano de %1</translation>
    </message>
    <message>
        <source>Não jogo a mão de %1</source>
        <translation>No juego la mano de %1</translation>
    </message>
    <message>
        <source>Carta %1 de %2: %3</source>
        <translation>Carta %1 de %2: %3</translation>
    </message>
</context>
</TS>
